/*
 * Checks the text fields that draw from a glyph atlas, from a rendered texture or into a bitmap:
 * where the text ends up, how large it is and in which colours. A common thread is that many
 * settings only take effect when a text is set again. The tests therefore set the same text twice
 * and compare the state before and after.
 */
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapTextField.h"
#include "game/gpu/EmbedTextField.h"
#include "game/gpu/GPUTextureField.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/GlintTextFieldTexture.h"
#include "tests/game/gpu/TestArt.h"

namespace tillora {
namespace {

using TextFieldsTest = RuntimeTest;

// Compares the whole colour with its alpha, so blended edge pixels do not match and the text must
// be large enough to have solid ones.
bool hasPixel(const BitmapData& picture, uint32_t color) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.getPixel32(x, y) == color) return true;
    }
  }
  return false;
}

TEST_F(TextFieldsTest, GlyphsAreLaidOutFromTheAlignment) {
  const auto atlas = make<BatchTexture>(32, 32, false);
  atlas->insert("n_1", solidFrame(10, 8));
  atlas->insert("n_二", solidFrame(12, 8));
  atlas->upload();
  const auto field = make<GPUTextureField>(atlas, "n", "1二");
  const auto places = [&] { return Point(field->getChildAt(0)->x(), field->getChildAt(1)->x()); };

  field->setText("1?二");
  EXPECT_EQ(field->caption(), "1?二");
  // The glyphs are 10 and 12 wide, 22 together, so centred text starts at -11 and right-aligned
  // text at -22. The atlas has no glyph for "?", yet the caption keeps it.
  EXPECT_EQ(places(), Point(-11, 0.5));
  field->setAlign(TextAlign::Right);
  EXPECT_EQ(places(), Point(-22, -10.5));
  // The scale leaves right-aligned places as they were; from the left it widens the step between
  // the glyphs from 11.5 to 21.5.
  field->alignScale = 2;
  field->setText("1?二");
  EXPECT_EQ(places(), Point(-22, -10.5));
  field->setAlign(TextAlign::Left);
  EXPECT_EQ(places(), Point(0, 21.5));
}

TEST_F(TextFieldsTest, AGlyphSheetsRegionsLieOnTheirGlyphs) {
  // The shadow has alpha 0 and shows nothing, but its distance of 20 could push the glyphs off
  // their regions. The blank gets a region too.
  const SpriteSheet sheet = GlintTextFieldTexture::create("f", 0, 0, "国 ", {.font = "", .size = 20}, 2,
                                                          {DropShadowFilter{.distance = 20, .alpha = 0}});
  const std::vector<Xml> regions = SpriteSheet::regionsOf(sheet.xml);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0].attribute("name"), "f_国");
  EXPECT_TRUE(SpriteSheet::areaOf(regions[0]).inflated(1, 1).contains(sheet.bmd->visibleBounds()));
  EXPECT_NEAR(SpriteSheet::areaOf(regions[0]).width, 40, 1);
}

TEST_F(TextFieldsTest, ALabelHoldsOneTextureAndCentresItselfAtEveryText) {
  const auto label = make<GlintImageTextField>(Rect(10, 20, 300, 100));
  label->setText("一二三");
  const auto first = label->imgTexture();
  const double width = label->width();
  EXPECT_EQ(label->position(), Point());
  EXPECT_EQ(label->getChildAt(0)->caption(), "一二三");

  label->setAlign(TextAlign::Center);
  // The new scale does not change the width until the text is set again, even to the same words.
  // That replaces the texture and disposes the old one.
  label->setRenderScale(2);
  EXPECT_EQ(label->width(), width);
  label->setText("一二三");
  EXPECT_TRUE(first->disposed());
  EXPECT_NEAR(label->width(), 2 * width, 4);
  // Centring refers to the rectangle given at the start: (10 + 150, 20 + 50).
  EXPECT_EQ(label->bounds().center(), Point(160, 70));

  const double lineHeight = label->height();
  label->setMultiline(true);
  label->setWidth(30);
  label->setText("一二三");
  // A width of 30 is too narrow for the three characters at this size, so they wrap onto further
  // lines.
  EXPECT_GT(label->height(), 2 * lineHeight);

  label->destory();
  // A text set after destory() leaves no live texture behind.
  label->setText("四");
  EXPECT_TRUE(label->imgTexture()->disposed());
}

TEST_F(TextFieldsTest, ABitmapTextTakesItsLookAtTheNextTextUntilItIsMarkup) {
  const auto field = make<BitmapTextField>("", 1, 60, 0xff0000);
  const auto shows = [&](uint32_t color) { return hasPixel(*field->bitmap()->bitmapData(), color); };
  field->setText("国");
  field->setColor(0x00ff00);
  EXPECT_TRUE(shows(kRed));
  field->setText("国");
  EXPECT_TRUE(shows(kGreen));

  const Rect plain = field->bounds();
  field->setGlow(0x000000, 5, 2);
  field->setHtmlText("国");
  // The glow of 5 adds its width on both sides, hence 10 on each axis, and the bounds still start
  // at 0.
  EXPECT_EQ(field->bounds(), Rect(0, 0, plain.width + 10, plain.height + 10));

  field->setColor(0xff0000);
  field->setTextBackgroundColor(0x0000ff);
  field->setShowTextBackgroundColor(true);
  field->setText("国");
  // Once markup has been set, a new colour no longer reaches the text, which stays green. The
  // background colour does take effect.
  EXPECT_TRUE(shows(kGreen));
  EXPECT_TRUE(shows(0xff0000ff));
}

TEST_F(TextFieldsTest, AnAnchoredTextKeepsToItsPlaceInTheParent) {
  const auto boundsAt = [](const std::string& anchor) {
    const auto parent = make<Sprite>();
    parent->graphics().beginFill(0).drawRect(-50, -50, 200, 100);
    const auto field = parent->addChild(make<EmbedTextField>("", 1, 18, 0, anchor, 3, 4));
    field->setPosition(0, 7);
    field->setText("一");
    // The longer second text checks that the field is placed anew at each text: an anchored right
    // edge must not move as the text grows.
    field->setText("一二三");
    return field->bounds();
  };
  EXPECT_EQ(boundsAt("LT").topLeft(), Point(3, 7));
  // The offsets 3 and 4 are added to the parent's size, 200 by 100, and counted from 0, not from
  // its drawn edge at -50. The centre is thus (103, 54). "LT" sets x to 3 and keeps the y of 7.
  EXPECT_EQ(Point(boundsAt("RB").right(), boundsAt("RB").bottom()), Point(203, 104));
  EXPECT_NEAR(boundsAt("CC").center().x, 103, 1);
  EXPECT_NEAR(boundsAt("CC").center().y, 54, 1);
  EXPECT_EQ(boundsAt("none").y, 7);
}

}  // namespace
}  // namespace tillora
