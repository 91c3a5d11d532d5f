/*
 * Shows one of three looks while only the one at rest is a real child. Touch events set pressed_,
 * and paintContent() swaps the look by it and by enabled_.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/display/InputEvents.h"

namespace tillora {

SimpleButton::SimpleButton(Ref<DisplayObject> up, Ref<DisplayObject> down, Ref<DisplayObject> disabled)
    : up_(std::move(up)), down_(std::move(down)), disabled_(std::move(disabled)) {}

void SimpleButton::init() {
  Sprite::init();
  addChild(up_);
  setMouseChildren(false);
  setUseHandCursor(true);
  addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { pressed_ = true; });
  // Sliding off or leaving the stage also ends the press, since no MOUSE_UP may reach the button
  // then.
  for (EventType type : {MouseEvent::MOUSE_UP, MouseEvent::MOUSE_OUT, Event::REMOVED_FROM_STAGE}) {
    addEventListener(type, this, [this] { pressed_ = false; });
  }
}

void SimpleButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  setUseHandCursor(enabled);
}

void SimpleButton::setStates(Ref<DisplayObject> up, Ref<DisplayObject> down) {
  removeChild(up_);
  up_ = addChildAt(std::move(up), 0);
  down_ = std::move(down);
}

void SimpleButton::paintContent(Painter& painter, const PaintState& state) {
  const auto& special = !enabled_ ? disabled_ : pressed_ ? down_ : up_;
  // The other look is painted in the place of up_, so children added on top stay visible; without
  // one, up_ is shown.
  for (const auto& child : childList()) (child == up_ && special ? special : child)->paint(painter, state);
}

}  // namespace tillora
