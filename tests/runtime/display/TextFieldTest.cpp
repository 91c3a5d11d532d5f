/*
 * Covers text fields from markup through layout and typing to drawing. Layout figures rest on a
 * margin of 2 on each side and on wide characters as broad as the font size. Typing goes through
 * the stage, which passes it to the field that was tapped, so those tests need the field on the
 * stage.
 */
#include "runtime/display/TextField.h"

#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Surface.h"
#include "runtime/text/Markup.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using TextFieldTest = RuntimeTest;

// Unknown entities and lone ampersands stay as written, and a wrong closing tag does no harm. Text
// that cannot be read as markup is shown unchanged. Paragraphs are parted by a line break, with
// none after the last.
TEST_F(TextFieldTest, ShowsTheWordsOfMarkupOrElseTheMarkupItself) {
  const std::pair<const char*, const char*> cases[] = {{"<font color='#ff0000'>红</font>a<br/>b", "红a\nb"},
                                                       {"<p>one</p><p align=center>two</p>", "one\ntwo"},
                                                       {"<a>x &lt;&#20320;&bogus; &</a>", "x <你&bogus; &"},
                                                       {"<b>open</i>", "open"},
                                                       {"1 < 2", "1 < 2"},
                                                       {"<font color=", "<font color="}};
  auto field = make<TextField>();
  for (const auto& [markup, shown] : cases) {
    field->setHtmlText(markup);
    EXPECT_EQ(field->text(), shown);
  }
  // A signed size is relative, so 20 + 4 gives 24. After the closing tag the third run is back to
  // color 7.
  const auto runs = *parseMarkup("a<font color=\"#0\" size='+4'><b>b</b></font>c", {.size = 20, .color = 7});
  EXPECT_EQ(runs[1].format, (TextFormat{.size = 24, .color = 0, .bold = true}));
  EXPECT_EQ(runs[2].format.color, 7u);
}

TEST_F(TextFieldTest, SizesWrapsAndScrolls) {
  auto field = make<TextField>(TextFormat{.size = 20});
  field->setAutoSize(AutoSize::Center);
  field->setText("一二三四五");
  // Five characters of 20 and two margins of 2 make 104. The third character starts at 2 + 40 =
  // 42.
  EXPECT_NEAR(field->width(), 104, 0.1);
  EXPECT_NEAR(field->bounds().center().x, 50, 0.1);
  EXPECT_NEAR(field->getCharBoundaries(2).x, 42, 0.1);

  field->setAutoSize(AutoSize::None);
  field->setWordWrap(true);
  // A width of 46 leaves 42 for text, hence two characters a line and three lines. Two of them fit
  // the height, so scrolling ends at 2 until the text is shrunk.
  field->setSize(46, 52);
  EXPECT_EQ(field->numLines(), 3);
  EXPECT_EQ(field->maxScrollV(), 2);
  field->setShrinkToFit(true);
  EXPECT_EQ(field->maxScrollV(), 1);
}

// A negative leading may set a paragraph beside the one before it, but no line starts above the field's top.
TEST_F(TextFieldTest, ALinePulledUpByANegativeLeadingStaysInsideTheField) {
  auto field = make<TextField>(TextFormat{.size = 13});
  field->setSize(200, 100);
  field->setMultiline(true);
  // The leading is larger than the line, so the following paragraph would begin above its time,
  // and the first one above the field.
  field->setStyleSheet({{"t", TextFormat{.size = 13, .leading = -20}}});
  field->setHtmlText("<p class='t'>12:00</p><p>first</p><p class='t'>12:01</p><p>second</p>");
  // Line breaks between paragraphs count as characters: 0 and 12 start the times, 6 and 18 the
  // messages.
  const Rect time = field->getCharBoundaries(0), first = field->getCharBoundaries(6);
  EXPECT_GE(first.y, 0);
  EXPECT_LT(first.y, time.y) << "the message still rises beside its time";
  EXPECT_NEAR(field->getCharBoundaries(12).y - time.y, field->getCharBoundaries(18).y - first.y, 0.01)
      << "the lines keep their spacing";

  field->setStyleSheet({});
  EXPECT_NEAR(field->getCharBoundaries(0).y, 2, 0.01) << "without a negative leading the text starts where it did";
}

TEST_F(TextFieldTest, TakesOnlyWhatItsLimitsAllow) {
  auto field = stage().addChild(make<TextField>());
  field->setInput(true);
  field->setRestrict("0-9");
  field->setMaxChars(3);
  int changes = 0;
  field->addEventListener(Event::CHANGE, owner(), [&] { ++changes; });

  // Typed before the field has focus, so it goes nowhere.
  stage().typeText("9");
  stage().tap({5, 5});
  // The digits 1234 remain and the limit cuts them to 123, as one change. The caret then steps
  // left, and backspace removes the 2, which is the second change.
  stage().typeText("1a2中34");
  stage().pressKey(KeyboardEvent::LEFT);
  stage().pressKey(KeyboardEvent::BACKSPACE);
  stage().tap({500, 500});
  // The field has room for one more digit here, so only the lost focus keeps it out.
  stage().typeText("9");

  EXPECT_EQ(field->text(), "13");
  EXPECT_EQ(changes, 2);
}

TEST_F(TextFieldTest, DrawsIntoABitmapWithItsGlowAndItsWords) {
  // The second byte is no valid UTF-8, and drawing has to cope with it.
  auto field = make<TextField>(TextFormat{.size = 20, .color = 0xffffff}, "国\xff");
  auto plain = make<BitmapData>(80, 50), glowing = make<BitmapData>(80, 50);
  // Drawn 10 pixels in, so that the glow has room to the left and above.
  field->drawInto(*plain, Matrix::translation(10, 10));
  field->setFilters({GlowFilter{.blurX = 6, .blurY = 6, .strength = 8}});
  field->drawInto(*glowing, Matrix::translation(10, 10));

  EXPECT_FALSE(plain->visibleBounds().isEmpty());
  EXPECT_TRUE(glowing->visibleBounds().contains(plain->visibleBounds().inflated(2, 2)));
  EXPECT_THAT(glowing->surface()->caption, testing::HasSubstr("国"));
}

}  // namespace
}  // namespace tillora
