/*
 * Gathers changes into one layout pass. invalidate() listens for the loop's VALIDATE event, and
 * validate() stops listening and calls layOut(), whether the event or a direct call brought it
 * there.
 */
#include "runtime/ui/Control.h"

#include <cmath>

#include "runtime/core/Loop.h"

namespace tillora::ui {

void Control::init() {
  Sprite::init();
  invalidate();
}

void Control::setWidth(double width) {
  if (!std::isfinite(width)) return;
  width_ = std::max(0.0, width);
  invalidate();
}

void Control::setHeight(double height) {
  if (!std::isfinite(height)) return;
  height_ = std::max(0.0, height);
  invalidate();
}

void Control::invalidate() {
  if (!std::exchange(invalid_, true)) loop().addEventListener(Loop::VALIDATE, this, &Control::validate);
}

void Control::validate() {
  // Cleared before layOut(), so that a change made during the layout can ask for another.
  if (!std::exchange(invalid_, false)) return;
  loop().removeEventListener(Loop::VALIDATE, this, &Control::validate);
  if (disposed()) return;
  layOut();
  if (!std::exchange(created_, true)) dispatch(CREATION_COMPLETE);
}

DisplayObject* Control::hitTest(Point point) {
  if (DisplayObject* inside = Sprite::hitTest(point)) return inside;
  return admitsTouch(point) && (mouseEnabled() || inert()) && area().contains(point) ? this : nullptr;
}

Rect Control::area() const {
  const Rect held = hasOwnSize() ? Rect() : Sprite::boundsUnder({});
  // Tests whether a size was given, not its value: a width of 0 still counts and puts x at 0.
  return {width_ ? 0 : held.x, height_ ? 0 : held.y, width_.value_or(held.width), height_.value_or(held.height)};
}

}  // namespace tillora::ui
