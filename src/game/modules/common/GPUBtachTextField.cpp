/*
 * Draws a text as a row of images, one for each character that the font has a texture for.
 * glyphCode() turns a character into the number in the texture's name, and setText() lays the
 * images out from left to right and then centres the row on the origin. Each new text rebuilds the
 * row from nothing.
 */
#include "game/modules/common/GPUBtachTextField.h"

#include "game/modules/common/Widgets.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

// A glyph's texture is named after its character's code plus the font's offset; three signs have codes of their own.
struct Font {
  std::string_view name;
  // Empty for an unknown font, which then has only its signs, the colon and ideographs.
  std::optional<int> offset;
  int plus, minus, times;
};

constexpr Font kFonts[] = {
    {GPUBtachTextField::RED_FONT, 0, 43, 45, 120},    {GPUBtachTextField::BLUE_FONT, 17, 61, 95, 88},
    {GPUBtachTextField::GOLD_FONT, 27, 85, 86, 120},  {GPUBtachTextField::GREY_FONT, 49, 117, 118, 120},
    {GPUBtachTextField::BROWN_FONT, 59, 43, 45, 120},
};
constexpr Font kUnknownFont = {"", std::nullopt, '+', '-', 'x'};
constexpr char16_t kFirstIdeograph = 0x4e00;

// In the gold font "0" is 48 + 27 = 75, while "+" is 85 whatever the offset.
std::optional<int> glyphCode(std::string_view fontName, char16_t character) {
  const auto known = std::ranges::find(kFonts, fontName, &Font::name);
  const Font& font = known == std::end(kFonts) ? kUnknownFont : *known;
  switch (character) {
    case u' ':
    // Blanks have no glyph and take no room, so "1 2" is drawn like "12".
    case u'\t': return std::nullopt;
    case u'+': return font.plus;
    case u'-': return font.minus;
    case u'x': return font.times;
    case u':': return character;
  }
  // Tested before the offset, since ideographs keep their own code in every font.
  if (character >= kFirstIdeograph) return character;
  if (!font.offset) return std::nullopt;
  return character + *font.offset;
}

}  // namespace

GPUBtachTextField::GPUBtachTextField(double, double, int fontSize, std::string fontName, std::string_view text)
    : fontName_(std::move(fontName)), fontSize_(fontSize) {
  // Must exist before setText(), which empties and fills it.
  glyphs_ = addChild(make<gpu::Sprite>());
  setText(text);
}

void GPUBtachTextField::setText(std::string_view text) {
  text_ = text;
  setCaption(text_);
  glyphs_->removeChildren(true);
  double pen = 0;
  for (char16_t character : toUtf16(text_)) {
    const std::optional<int> code = glyphCode(fontName_, character);
    if (!code) continue;
    const std::string name = fontName_ + "_" + std::to_string(*code);
    const auto texture = FarmAssetsManager::findTexture(name);
    // A character without a texture is left out and the pen stays, so no gap shows.
    if (!texture) continue;

    const auto glyph = glyphs_->addChild(make<gpu::Image>(texture));
    glyph->setName(name);
    // Set before the scaling, while the height is still in the glyph's own units, as a pivot is.
    glyph->setPivotY(widgets::wholeHalf(glyph->height()));
    Utils::uniformScaleDisplay(glyph, fontSize_);
    glyph->setX(pen);
    // Read after the scaling, so the next glyph starts where this one ends on screen.
    pen += glyph->width();
  }
  // The pen has reached the full width of the row, so half of it is the middle.
  glyphs_->setPivotX(widgets::wholeHalf(pen));
}

void GPUBtachTextField::dispose() {
  setText("");
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
