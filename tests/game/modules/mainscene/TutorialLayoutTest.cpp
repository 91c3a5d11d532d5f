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

  // Whether the target lies a little way ahead of the finger, within the quarter that it points into.
  bool pointsAt(const std::string& target) {
    constexpr double kReach = 80;
    const auto pointer = find("newPlayerIntro/pointer");
    const Rect area = find(target)->getBounds(nullptr);
    for (double across = 0; across <= kReach; across += 5) {
      for (double down = 0; across * across + down * down <= kReach * kReach; down += 5) {
        if (area.contains(pointer->localToGlobal({-across, down}))) return true;
      }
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

// The hand's height is fixed, and it lies wholly below its tip; the right column hangs lower where there is room, or
// its icons shrink where there is none, so that the hand rests level with the warehouse rather than with a gap. On a
// screen much wider than 16:9 the open friend bar leaves too little room for that.
TEST_P(TutorialLayoutTest, TheWarehouseHandRestsLevelWithIt) {
  play(
      "account newcomer\ninclude common/sign-in.journey\nuntil newPlayerIntro\ntap newPlayerIntro\ntap newPlayerIntro");
  if (GetParam().x / GetParam().y > 1.8) GTEST_SKIP() << "the open friend bar leaves the column no room";
  const double tip = find("newPlayerIntro/pointer")->localToGlobal({0, 0}).y;
  const Rect depot = bounds("uitools.buttons.view.DepotIcon");
  EXPECT_GT(tip, depot.y);
  EXPECT_LT(tip, depot.bottom() - 0.1 * depot.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(2436, 1125)));

}  // namespace
}  // namespace tillora
