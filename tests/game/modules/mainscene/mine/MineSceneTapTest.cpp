// What counts as a tap in the mine's scene.
#include <cmath>
#include <string>

#include "game/mobile/StageInstance.h"
#include "runtime/display/DisplayObject.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

using MineSceneTapTest = MineScreenTest;

// A point of the stage as a journey names it, on a 1280 × 720 screen.
std::string journeyPoint(double x, double y) {
  return std::to_string(std::lround(x * 1280 / StageInstance::width)) + "," +
         std::to_string(std::lround(y * 720 / StageInstance::height));
}

// A finger that presses a working miner and slides away across the scene opens nothing; a tap opens its popup.
TEST_P(MineSceneTapTest, ADragThatStartsOnAMinerOpensNoPopup) {
  enterMine();
  play("until workingVisual2\nwait 1000");
  const Ref<DisplayObject> miner = find("workingVisual2");
  ASSERT_TRUE(miner);
  const Point centre = miner->getBounds(nullptr).center();
  play("drag " + journeyPoint(centre.x, centre.y) + " " +
       journeyPoint(centre.x + StageInstance::width / 3, centre.y + 40) + " 300");
  play("absent workingPanel");
  play("tap workingVisual2/2\nuntil workingPanel");
}

INSTANTIATE_MINE_SCREENS(MineSceneTapTest);

}  // namespace
}  // namespace tillora
