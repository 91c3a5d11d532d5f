/*
 * Runs a number field with minus, plus and OK buttons and reports what the player does as events.
 * Pointer events on the panel reach onPointer(), which keeps a frame listener running while minus
 * or plus is held. A step does not change the number by itself: it dispatches CHANGE_NUM, and a
 * listener writes the result back, for example through stepWithin(). Leaving the stage drops
 * panel_, so the methods an owner may still call test it first.
 */
#include "game/modules/business/InputPanel.h"

#include <limits>

#include "game/app/Consts.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr char kField[] = "numTF";
constexpr char kMinus[] = "reduBtn";
constexpr char kPlus[] = "addBtn";
constexpr char kOk[] = "okBtn";
constexpr int kRepeatDelay = 10;  // In frames.
constexpr double kSwollen = 1.05;
constexpr double kPressed = 0.95;

}  // namespace

void InputPanel::init() {
  Sprite::init();
  addEventListener(Event::ADDED_TO_STAGE, this, &InputPanel::onFirstShown);
  addEventListener(Event::REMOVED_FROM_STAGE, this, &InputPanel::onRemoved);

  panel_ = addChild(setSkin());
  for (const EventType type :
       {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT}) {
    panel_->addEventListener(type, this, &InputPanel::onPointer);
  }
  TextField& field = panel_->text(kField);
  field.setRestrict("0-9");
  field.addEventListener(TextField::FOCUS_OUT, this, &InputPanel::onFieldLeft);
  // On iOS a typed number is reported once, by onFieldLeft(); elsewhere at every change of the
  // field.
  if (!MobileSystemUtil::isIOS()) field.addEventListener(Event::CHANGE, this, [this] { dispatch(CHANGE_NUM, num()); });
  setNum(1);

  // Asked for after panel_ is set, so that a subclass can look the field up in the skin.
  priceTF_ = getPriceTF();
  if (priceTF_) priceTF_->setTouchable(false);
}

void InputPanel::onFirstShown() {
  removeEventListener(Event::ADDED_TO_STAGE, this, &InputPanel::onFirstShown);
  // Replaces any number set before the dialog came onto the stage, so an owner's own starting
  // number has to be set after that.
  setNum(1);
}

void InputPanel::onRemoved() {
  if (!panel_) return;
  stopRepeating();
  panel_->removeEventListeners(this);
  panel_->text(kField).removeEventListeners(this);
  panel_ = nullptr;
}

void InputPanel::onFieldLeft() {
  if (panel_ && standIn_ != 0 && panel_->text(kField).text().empty()) setNum(standIn_);
  if (MobileSystemUtil::isIOS()) dispatch(CHANGE_NUM, num());
}

bool InputPanel::isBeingEmptied() const {
  TextField& field = panel_->text(kField);
  return field.text().empty() && stage().focus() == &field;
}

int InputPanel::num() const {
  if (!panel_) return 0;
  const std::string& typed = panel_->text(kField).text();
  if (typed.empty()) return standIn_;
  // The limit is applied while the number is still a double, so a longer entry counts as
  // 2147483647 instead of overflowing.
  return toInt(std::min<double>(parseNumber(typed), std::numeric_limits<int>::max()));
}

void InputPanel::setNum(int num) {
  standIn_ = 0;
  if (panel_) panel_->text(kField).setText(std::to_string(num));
}

int64_t InputPanel::price() const { return priceTF_ ? toInt64(parseNumber(priceTF_->text())) : 0; }

void InputPanel::setPrice(int64_t price) {
  if (priceTF_) priceTF_->setText(std::to_string(price));
}

void InputPanel::setLeftBtnEnabled(bool enabled) { setButtonEnabled(kMinus, enabled); }

void InputPanel::setRightBtnEnabled(bool enabled) { setButtonEnabled(kPlus, enabled); }

void InputPanel::setButtonEnabled(std::string_view name, bool enabled) {
  if (!panel_) return;
  const Ref<DisplayObject> button(&panel_->child(name));
  StyleUtil::setEnabled(button, enabled);
  // A grey button never hears the finger leave.
  if (!enabled && button == held_) stopRepeating();
}

bool InputPanel::stepWithin(const Value& change, int minimum, int maximum) {
  // Worked out in 64 bits, so that a plus at the largest int cannot overflow. With 5 in the field
  // and bounds of 1 and 5, RIGHT wants 6 and gets 5, plus turns grey and the answer is true.
  const int64_t wanted = change.isText() ? int64_t{num()} + (change == Value(LEFT) ? -1 : 1) : change.toInt64();
  // The maximum is applied last and so wins when it lies below the minimum: bounds of 1 and 0 give
  // 0, with both buttons grey.
  const auto chosen = static_cast<int>(std::min<int64_t>(std::max<int64_t>(wanted, minimum), maximum));
  // A field that the player has just emptied stays empty for the next digit, and stands for the bound meanwhile.
  if (!change.isText() && panel_ && isBeingEmptied()) {
    standIn_ = chosen;
  } else {
    setNum(chosen);
  }
  setLeftBtnEnabled(chosen > minimum);
  setRightBtnEnabled(chosen < maximum);
  return chosen == maximum;
}

void InputPanel::onPointer(MouseEvent& event) {
  const Ref<DisplayObject> target = event.targetObject();
  if (target->name() == kOk) return onOkPointer(event, *target);
  if (target->name() != kMinus && target->name() != kPlus) return;
  // Sliding onto a button counts as pressing it. When both events come for one touch,
  // startRepeating() ignores the second because the button is already held.
  if (event.type == MouseEvent::MOUSE_DOWN || event.type == MouseEvent::MOUSE_OVER) return startRepeating(target);
  // A tap that is over within one frame still counts.
  if (event.type == MouseEvent::MOUSE_UP && held_ && !stepped_) onFrame();
  stopRepeating();
}

void InputPanel::onOkPointer(const MouseEvent& event, DisplayObject& button) {
  if (event.type != MouseEvent::MOUSE_DOWN) return button.setScale(event.type == MouseEvent::MOUSE_OVER ? kSwollen : 1);
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  button.setScale(kPressed);
  // Comes last, since a listener may close the dialog.
  dispatch(CLICK_OK_BTN);
}

void InputPanel::startRepeating(const Ref<DisplayObject>& button) {
  if (button == held_) return;
  stopRepeating();
  held_ = button;
  held_->setScale(kSwollen);
  addEventListener(Event::ENTER_FRAME, this, &InputPanel::onFrame);
}

void InputPanel::stopRepeating() {
  if (held_) std::exchange(held_, nullptr)->setScale(1);
  removeEventListener(Event::ENTER_FRAME, this, &InputPanel::onFrame);
  // A count of 0 makes the next press step on its first frame.
  repeatCount_ = 0;
  stepped_ = false;
}

void InputPanel::onFrame() {
  // The count runs from 0 to 9 and a step is due at 0, so a held button steps on frames 1, 11, 21
  // and so on.
  const bool due = repeatCount_ == 0;
  repeatCount_ = (repeatCount_ + 1) % kRepeatDelay;
  if (!due || !held_) return;
  // Set before the event goes out: a listener that reaches a bound greys the button, which calls
  // stopRepeating() and clears both held_ and this flag.
  stepped_ = true;
  dispatch(CHANGE_NUM, held_->name() == kMinus ? LEFT : RIGHT, true);
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
}

}  // namespace tillora
