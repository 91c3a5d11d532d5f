// The wheel's screen on the widest screen and on the squarest: its chairs hang clear of its title, and the share card,
// close button included, stands wholly on the screen.
#include <string>
#include <vector>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/ModuleSuperSkywheel.h"
#include "game/modules/superskywheel/SuperSkywheelController.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/SuperSkywheelView.h"
#include "game/modules/superskywheel/elements/SuperSkywheelChair.h"
#include "runtime/core/Numbers.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class SkywheelOnScreenTest : public testing::WithParamInterface<Point>, public GameTest {
 protected:
  SkywheelOnScreenTest() : GameTest({.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}

  static void expectOnStage(const Rect& bounds) {
    EXPECT_GE(bounds.x, -0.5);
    EXPECT_GE(bounds.y, -0.5);
    EXPECT_LE(bounds.right(), StageInstance::width + 0.5);
    EXPECT_LE(bounds.bottom(), StageInstance::height + 0.5);
  }
};

TEST_P(SkywheelOnScreenTest, TheChairsHangClearOfTheTitleAndTheShareCardFits) {
  // The next day's sign-in opens the wheel with a free roll, whose seed prize is offered for sharing.
  play(R"(clock +86400
include common/consent.journey
tap Policy/checkBox
tap enterLumoBtn
until SuperSkyWheelDialogView 30000
until rc1/=1
wait 1500)");
  const Ref<DisplayObject> title = find("SkyTitle");
  ASSERT_TRUE(title);
  const Rect heading = title->getBounds(nullptr);
  expectOnStage(heading);
  const Ref<SuperSkywheelController> wheel = app().moduleAs<ModuleSuperSkywheel>(Consts::MODULE_SKYWHEEL)->controller();
  const Ref<SuperSkywheelView> view = wheel->view();
  ASSERT_TRUE(view);
  // A prize on every chair, the one at the top of the outer ring too.
  std::vector<Ref<SuperSkywheelGiftVO>> outer = wheel->model()->bigWheelGifts();
  const std::vector<Ref<SuperSkywheelGiftVO>> inner = wheel->model()->smallWheelGifts();
  ASSERT_FALSE(inner.empty());
  while (outer.size() < 12) outer.push_back(inner[outer.size() % inner.size()]);
  view->setSkyWheelLotteryItems(outer, inner);
  for (const auto& [ring, chairs] : {std::pair{1, 8}, {2, 12}}) {
    for (int slot = 0; slot < chairs; ++slot) {
      const Ref<SuperSkywheelChair> chair = view->chair(ring, slot);
      ASSERT_TRUE(chair);
      EXPECT_FALSE(chair->getBounds(nullptr).intersects(heading)) << "ring " << ring << ", slot " << slot;
    }
  }

  play(R"(tap againBtn
wait 1200
drag 1100,200 1100,450 200
until AwardPanel 8000
tap gainBtn
until sharePicture
wait 2500)");
  expectOnStage(find("SharePanel")->getBounds(nullptr));
  expectOnStage(find("SharePanel/swCloseshareBtn")->getBounds(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Screens, SkywheelOnScreenTest,
                         testing::Values(Point(2436, 1125), Point(2400, 1080), Point(1024, 768)));

}  // namespace
}  // namespace tillora
