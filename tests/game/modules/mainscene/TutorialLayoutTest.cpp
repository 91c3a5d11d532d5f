// The tutorial's pointers stand at fixed places, so the farm and the HUD must keep to them.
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
};

TEST_P(TutorialLayoutTest, TheHandPointsAtWhatTheGuideSpeaksOf) {
  play("account newcomer\ninclude common/sign-in.journey\nuntil newPlayerIntro");
  EXPECT_TRUE(pointsAt("farmland/bubbles"));
  play("tap newPlayerIntro");
  EXPECT_TRUE(pointsAt("friendListCalloutIcon"));
  play("tap newPlayerIntro");
  EXPECT_TRUE(pointsAt("uitools.buttons.view.DepotIcon"));
  play("tap newPlayerIntro\ntap newPlayerIntro\ntap newPlayerIntro");
  EXPECT_TRUE(pointsAt("uitools.buttons.view.ShopIcon"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(2436, 1125)));

}  // namespace
}  // namespace tillora
