/*
 * Builds small display trees on a shared stage and checks what a written target finds there, and
 * at which point a tap would reach it. The trees are made of filled boxes and text fields, and a
 * child added later lies over an earlier one. Lookups read the stage afresh, so a test may change
 * the tree between two checks.
 */
#include "tools/play/Screen.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::play {
namespace {

using testing::HasSubstr;

class ScreenTest : public RuntimeTest {
 protected:
  // The area goes into the drawing, not into the sprite's position, so nested boxes given the same
  // area cover each other exactly.
  static Ref<Sprite> box(Container& parent, const char* name, const Rect& area) {
    const auto sprite = parent.addChild(make<Sprite>());
    sprite->setName(name);
    sprite->graphics().beginFill(0).drawRect(area.x, area.y, area.width, area.height);
    return sprite;
  }
  static DisplayObject* find(const char* name) { return Screen().find(Target({name})); }
  static Screen::Aim aim(const char* text, bool quoted = false) { return Screen().aimAt(Target({text, quoted})); }
};

TEST_F(ScreenTest, APathPicksAmongEqualNamesAndTheTopmostWinsOtherwise) {
  const Rect area(0, 0, 50, 50);
  const auto inShop = box(*box(*box(stage(), "shop", area), "page", area), "okBtn", area);
  const auto inBag = box(*box(stage(), "bag", area), "okBtn", area);
  EXPECT_EQ(find("okBtn"), inBag.get());
  // The page between shop and button may be left out of a path, but the next path fails because
  // its holders stand in the wrong order.
  EXPECT_EQ(find("shop/okBtn"), inShop.get());
  EXPECT_EQ(find("page/shop/okBtn"), nullptr);
  // Any of several names will do, in any step.
  EXPECT_EQ(find("shop|bag/okBtn"), inBag.get());
  // The bar binds tighter than the slash: this asks for either name inside shop, so the bag's
  // button on top does not count.
  EXPECT_EQ(find("shop/noBtn|okBtn"), inShop.get());
  EXPECT_EQ(find("page|bag"), inBag->parent());
  EXPECT_EQ(find("noBtn|cancelBtn"), nullptr);
  EXPECT_EQ(find("ok|Btn"), nullptr);
}

// The name before an exact text may be the text's own, or that of a holder; no other step may be.
TEST_F(ScreenTest, AnExactTextIsTheNamedTextOrOneInsideTheNamedHolders) {
  const auto page = box(stage(), "page", Rect(0, 0, 300, 300));
  const auto count = page->addChild(make<TextField>(TextFormat(), "3"));
  count->setName("count");
  page->addChild(make<TextField>(TextFormat(), "10"))->setY(100);
  const auto times = page->addChild(make<TextField>(TextFormat(), "1/3"));
  times->setName("times");
  times->setY(200);
  // A name serves one step only: count/count/=3 fails although count/=3 is found.
  const std::pair<const char*, bool> cases[] = {
      {"page/count/=3", true},
      {"count/=3", true},
      {"page/=3", true},
      {"page/=10", true},
      {"count/=10", false},
      {"page/count/=10", false},
      {"count/page/=3", false},
      {"page/page/=3", false},
      {"count/count/=3", false},
      // The text runs to the end of the path, slash and all.
      {"page/times/=1/3", true},
      {"times/=1/3", true},
      {"times/=1", false},
      {"times/=3", false},
      {"count/=1/3", false},
  };
  for (const auto& [path, shows] : cases) EXPECT_EQ(find(path) != nullptr, shows) << path;
  EXPECT_EQ(find("page/count/=3"), count.get());
  EXPECT_EQ(find("page/=1/3"), times.get());
}

TEST_F(ScreenTest, WhatCannotBeSeenDoesNotShow) {
  const std::pair<const char*, void (*)(Sprite&)> ways[] = {
      {"hidden", [](Sprite& holder) { holder.setVisible(false); }},
      {"faded", [](Sprite& holder) { holder.setAlpha(0); }},
      {"off screen", [](Sprite& holder) { holder.setX(-200); }},
      {"clipped", [](Sprite& holder) { holder.setClipRect(Rect(0, 0, 10, 10)); }},
  };
  // The first check proves that the box showed before its holder was changed. The clip ends at 10
  // while the box starts at 20, and the shift puts the box at -180 to -130.
  for (const auto& [way, hide] : ways) {
    const auto holder = stage().addChild(make<Sprite>());
    box(*holder, way, Rect(20, 20, 50, 50));
    EXPECT_NE(find(way), nullptr) << way;
    hide(*holder);
    EXPECT_EQ(find(way), nullptr) << way;
  }
}

TEST_F(ScreenTest, AimsPastAPartCoverAndNamesAWholeOne) {
  box(stage(), "button", Rect(0, 0, 100, 100));
  box(stage(), "badge", Rect(0, 0, 80, 100));
  // The badge leaves the strip from 80 to 100 free, and its middle is 90.
  EXPECT_EQ(aim("button").point, Point(90, 50));
  box(stage(), "sheet", Rect(0, 0, 500, 500));
  EXPECT_FALSE(aim("button").point);
  EXPECT_THAT(aim("button").obstacle, HasSubstr("go to sheet"));
}

TEST_F(ScreenTest, ATextIsTappedThroughToWhatItLabels) {
  box(stage(), "button", Rect(0, 0, 100, 100));
  stage().addChild(make<TextField>(TextFormat(), "确定"))->setTouchable(false);
  // This longer text contains the wanted one, and the quoted aim must pass it over.
  stage().addChild(make<TextField>(TextFormat(), "您确定吗"))->setX(300);
  EXPECT_EQ(aim("确定", true).point, Point(50, 50));
  box(stage(), "sheet", Rect(0, 0, 500, 500));
  EXPECT_FALSE(aim("确定", true).point);
}

}  // namespace
}  // namespace tillora::play
