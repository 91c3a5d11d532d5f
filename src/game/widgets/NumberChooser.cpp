/*
 * Sends the buttons' clicks and the typed text through choose(), which clamps the number, shows
 * it, updates the buttons and calls back. initUI() must come first, because the field and buttons
 * are used unchecked.
 */
#include "game/widgets/NumberChooser.h"

#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/TextField.h"

namespace tillora {

void NumberChooser::initUI(Ref<DisplayObject> btnLess, Ref<DisplayObject> btnAdd, Ref<TextField> numText) {
  less_ = std::move(btnLess);
  add_ = std::move(btnAdd);
  field_ = std::move(numText);
  field_->setRestrict("0-9");
  // The 1.0 makes this a double, so a step from the lowest or highest int cannot overflow before
  // it is clamped.
  less_->addEventListener(MouseEvent::CLICK, this, [this] { choose(value_ - 1.0); });
  add_->addEventListener(MouseEvent::CLICK, this, [this] { choose(value_ + 1.0); });
}

void NumberChooser::setTxtInput() {
  field_->setInput(true);
  field_->addEventListener(Event::CHANGE, this, [this] {
    const double typed = parseInt(field_->text(), 10);
    // An emptied field parses to NaN and counts as 0.
    choose(std::isnan(typed) ? 0 : typed);
  });
}

void NumberChooser::setValue(int value) {
  value_ = value;
  field_->setText(toText(value));
}

void NumberChooser::setMax(int max) {
  max_ = max;
  onUpdateUI();
}

void NumberChooser::setMin(int min) {
  min_ = min;
  onUpdateUI();
}

void NumberChooser::choose(double wanted) {
  // With bounds 1 and 10, a typed 25 becomes 10 and greys out plus.
  setValue(toInt(std::max<double>(std::min<double>(wanted, max_), min_)));
  StyleUtil::setEnabled(add_, value_ < max_);
  StyleUtil::setEnabled(less_, value_ > min_);
  notify(onChange_);
}

}  // namespace tillora
