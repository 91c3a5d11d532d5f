/*
 * Builds translucent black rectangles, as a sprite or as a shape with optional elliptical corners.
 */
#include "game/mobile/GraphicsUtil.h"

#include "runtime/display/Sprite.h"

namespace tillora {

Ref<Sprite> GraphicsUtil::createMaskSprite(double x, double y, double w, double h) {
  auto mask = make<Sprite>();
  mask->graphics().beginFill(0, 0.2).drawRect(x, y, w, h).endFill();
  return mask;
}

Ref<Shape> GraphicsUtil::createMask(double x, double y, double w, double h, double rw, double rh) {
  auto mask = make<Shape>();
  Graphics& graphics = mask->graphics().beginFill(0, 0.5);
  if (rw != 0 && rh != 0) {
    // Circular corners, stretched into ellipses.
    const double stretch = rh / rw;
    // With y 40, h 100, rw 20 and rh 10 this draws at 80 with height 200, and the scale of 0.5
    // brings that back to 40 and 100.
    graphics.drawRoundRect(x, y / stretch, w, h / stretch, rw);
    mask->setScaleY(stretch);
  } else {
    graphics.drawRect(x, y, w, h);
  }
  graphics.endFill();
  return mask;
}

}  // namespace tillora
