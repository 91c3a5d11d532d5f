/*
 * Builds the labels and pictures of the sea windows and fits them into their places. The fitting
 * functions measure, correct and, for texts, measure again, so they depend on the object's real
 * content being set beforehand. Scaling can shift the middle of an object's bounds, so fitTo()
 * belongs before centerAt() when both are used.
 */
#include "game/modules/mainscene/sea/SeaText.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/gpu/Rasterize.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora::sea {

Ref<GlintImageTextField> label(double size, uint32_t color, std::optional<uint32_t> glow, std::string_view text) {
  Filters filters;
  if (glow) filters.push_back(GlowFilter{.color = *glow, .alpha = 1, .blurX = 3, .blurY = 3, .strength = 6});
  auto field = EmbedFont::createGlintImageTF(0, 0, 1, size, color, filters);
  field->setTouchable(false);
  field->setText(text);
  return field;
}

// Drops one character at a time and measures again with the "…" included. If even the "…" alone is
// too wide, it stays, because the loop ends when no characters are left.
void setTextWithin(GlintImageTextField& field, std::string_view text, double width) {
  field.setText(text);
  std::u16string units = toUtf16(text);
  while (field.width() > width && !units.empty()) {
    units.pop_back();
    // No cut falls between the two halves of a character.
    if (!units.empty() && units.back() >= 0xd800 && units.back() < 0xdc00) units.pop_back();
    field.setText(toUtf8(units) + "…");
  }
}

std::string levelText(int64_t level) { return (Consts::COPYRIGHT_VERSION ? "等级:" : "Lv.") + std::to_string(level); }

std::string twoDecimals(double value) { return toText(GameMathUtil::formatFloatLength(value, 2)); }

// Works from the bounds, not the origin, so the object may be drawn anywhere around its origin:
// bounds from x 10 with width 40 have their middle at 30, and a target of 100 moves the object by
// 70.
void centerAt(DisplayObject& object, Point middle) {
  const Rect bounds = object.bounds();
  object.setPosition(object.x() + middle.x - (bounds.x + bounds.width / 2),
                     object.y() + middle.y - (bounds.y + bounds.height / 2));
}

void fitTo(DisplayObject& object, double size, bool longerSide) {
  // Back to natural size before measuring, or a second call would build on the first one's scale.
  // A natural height of 50 and a size of 100 give a scale of 2; an object with empty bounds stays
  // at 1.
  object.setScale(1);
  const Rect bounds = object.bounds();
  const double own = longerSide ? std::max(bounds.width, bounds.height) : bounds.height;
  if (own > 0) object.setScale(size / own);
}

Ref<gpu::Image> clipImage(std::string_view symbol, int frame, double pixels) {
  const Ref<MovieClip> clip = art::clip(symbol);
  if (frame > 0) clip->gotoAndStop(frame);
  // The same `pixels` goes to the drawing and to the texture, so a higher value sharpens the
  // picture without enlarging it.
  auto image = make<gpu::Image>(gpu::Texture::fromBitmapData(*rasterize(*clip, pixels, pixels), pixels));
  image->setName(symbol);
  image->setTouchable(false);
  return image;
}

}  // namespace tillora::sea
