// The item icons of both trees, which the shops, the bag, the mine, the sea, the family and the activities show.
#include "game/app/Consts.h"
#include "game/modules/common/DynamicIcon.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using ItemIcons = GameTest;

// One icon is reused for four items in a row. The atlas picture is there before the download ends,
// so the download's callback must not run, although its request was sent once.
TEST_F(ItemIcons, OnlyTheLatestItemIsShown) {
  play("include common/farm.journey");
  const auto icon = make<DynamicIcon>();
  std::vector<std::string> shown;
  icon->update({23, Consts::ITEM_TYPE_SEED}, false, [&] { shown.push_back("download"); });
  icon->update({0, Consts::ITEM_TYPE_MONEY}, false, [&] { shown.push_back("atlas"); });
  play("wait 1000");
  icon->update({1, Consts::ITEM_TYPE_TOOL}, true, [&] { shown.push_back("symbol"); });
  // An unknown symbol must not call back either, which leaves exactly two entries.
  icon->update({999, Consts::ITEM_TYPE_TOOL}, true, [&] { shown.push_back("no such symbol"); });
  EXPECT_THAT(shown, testing::ElementsAre("atlas", "symbol"));
  EXPECT_EQ(requests("Crop_23_Seed").size(), 1u);
}

TEST_F(ItemIcons, ANativeIconIsCentredAndLoadsOnce) {
  play("include common/farm.journey");
  const auto icon = stage().addChild(make<DynamicNativeIcon>(Consts::ITEM_TYPE_SEED, 23, 70));
  play("wait 1000");
  // A size of 70 centred on the origin reaches from -35 to 35.
  EXPECT_EQ(icon->bounds(), Rect(-35, -35, 70, 70));

  // Coming back to the stage must not load the picture a second time, so the icon stays empty.
  icon->removeFromParent();
  stage().addChild(icon);
  play("wait 1000");
  EXPECT_EQ(icon->numChildren(), 0);
}

}  // namespace
}  // namespace tillora
