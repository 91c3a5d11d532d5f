// The tutorial's pointers stand at fixed places, so the farm and the HUD must keep to them.
#include "game/app/Consts.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayObject.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class TutorialLayoutTest : public testing::WithParamInterface<Point>, public GameTest {
 protected:
  TutorialLayoutTest() : GameTest({.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}

  // Whether the target lies a little way ahead of the finger.
  bool pointsAt(const std::string& target) {
    const auto pointer = find("newPlayerIntro/pointer");
    const Rect area = find(target)->getBounds(nullptr);
    for (double reach = 0; reach <= 80; reach += 5) {
      if (area.contains(pointer->localToGlobal({-reach, reach}))) return true;
    }
    return false;
  }

  Rect bounds(const std::string& name) { return find(name)->getBounds(nullptr); }

  // Whether the hand, from its tip back to its cuff, lies over the target.
  bool covers(const std::string& target) {
    constexpr Point kCuff(40, -80);  // From the tip, in the hand's picture.
    const auto pointer = find("newPlayerIntro/pointer");
    const Rect area = bounds(target);
    for (double along = 0; along <= 1; along += 0.1) {
      if (area.contains(pointer->localToGlobal(kCuff * along))) return true;
    }
    return false;
  }
};

TEST_P(TutorialLayoutTest, TheHandPointsAtWhatTheGuideSpeaksOf) {
  play("account newcomer\ninclude common/sign-in.journey\nuntil newPlayerIntro");
  EXPECT_TRUE(pointsAt("farmland/bubbles"));
  play("tap newPlayerIntro");
  EXPECT_TRUE(pointsAt("friendListCalloutIcon"));
  play("tap newPlayerIntro");
  EXPECT_TRUE(pointsAt("uitools.buttons.view.DepotIcon"));
  play("tap newPlayerIntro\ntap newPlayerIntro");
  EXPECT_FALSE(covers("farmland/dog/SleepDogUI"));
  play("tap newPlayerIntro");
  EXPECT_TRUE(pointsAt("uitools.buttons.view.ShopIcon"));
}

// The hand's height is fixed, and it lies wholly below its tip; where the open friend bar leaves the right column room
// to hang lower, the hand rests level with the warehouse rather than with the gap under it.
TEST_P(TutorialLayoutTest, WhereThereIsRoomTheWarehouseHandRestsLevelWithIt) {
  play(
      "account newcomer\ninclude common/sign-in.journey\nuntil newPlayerIntro\ntap newPlayerIntro\ntap newPlayerIntro");
  if (Consts::WIDE_SCREEN) GTEST_SKIP() << "the open friend bar leaves the column no room";
  const double tip = find("newPlayerIntro/pointer")->localToGlobal({0, 0}).y;
  const Rect depot = bounds("uitools.buttons.view.DepotIcon");
  EXPECT_GT(tip, depot.y);
  EXPECT_LT(tip, depot.bottom() - 0.1 * depot.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(2436, 1125)));

}  // namespace
}  // namespace tillora
