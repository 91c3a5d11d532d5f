/*
 * Turns touches into a pressed look and the TRIGGERED event. onTouch() updates pressed_ and down_,
 * from which showSkin() picks the visible skin, and only then dispatches.
 */
#include "runtime/ui/Button.h"

#include "runtime/ui/Scroller.h"

namespace tillora::ui {

void Button::init() {
  Control::init();
  setUseHandCursor(true);
  addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::setSelected(bool selected) {
  if (std::exchange(selected_, selected) == selected) return;
  dispatch(Event::CHANGE);
}

void Button::layOut() {
  if (!hasOwnSize()) return;
  for (const auto& skin : skins_) {
    if (skin) skin->setSize(area().width, area().height);
  }
}

void Button::onTouch(TouchEvent& touch) {
  if (touch.began()) pressed_ = true;
  // A touch counts at once when it begins, but later only inside the area and without a drag. This
  // is worked out before pressed_ is cleared, or no release would ever trigger.
  const bool counts =
      pressed_ && enabled_ && (touch.began() || (!touchIsDrag() && area().contains(touch.positionIn(*this))));
  if (touch.ended()) pressed_ = false;
  down_ = counts && pressed_;
  showSkin();
  if (!counts || !touch.ended()) return;
  dispatch(TRIGGERED);
}

bool Button::touchIsDrag() const {
  for (const Container* holder = parent(); holder; holder = holder->parent()) {
    if (const auto* scroller = dynamic_cast<const Scroller*>(holder); scroller && scroller->wasDragged()) return true;
  }
  return false;
}

void Button::setSkin(State state, Ref<DisplayObject> skin) {
  const Ref<DisplayObject> old = std::exchange(skins_[state], skin);
  // One object may serve both states, so it stays a child while either still uses it.
  if (std::ranges::find(skins_, old) == skins_.end()) removeChild(old);
  if (skin) addChildAt(skin, 0);
  showSkin();
  invalidate();
}

void Button::showSkin() {
  const State state = down_ && skins_[kDown] ? kDown : kDefault;
  for (const auto& skin : skins_) {
    if (skin) skin->setVisible(skin == skins_[state]);
  }
}

}  // namespace tillora::ui
