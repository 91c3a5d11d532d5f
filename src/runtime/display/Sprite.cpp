/*
 * Paints the vector graphics, then the children, slicing unrotated pictures when a scaled sprite
 * has a grid.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Bitmap.h"
#include "runtime/graphics/NineSlice.h"

namespace tillora {

void Sprite::paintContent(Painter& painter, const PaintState& state) {
  graphics_.paint(painter, state);
  if (!scale9Grid_ || (scaleX() == 1 && scaleY() == 1)) return Container::paintContent(painter, state);

  const Rect whole = localBounds();
  // At a scaleX of 2 the factor is 0.5, which cancels the sprite's scaling for the borders outside
  // the grid.
  const NineSlice slices(whole, *scale9Grid_, whole, Point(1 / std::abs(scaleX()), 1 / std::abs(scaleY())));
  for (const auto& child : childList()) {
    if (auto* picture = dynamic_cast<Picture*>(child.get()); picture && picture->rotation() == 0) {
      picture->paintSliced(painter, state, slices);
    } else {
      child->paint(painter, state);
    }
  }
}

}  // namespace tillora
