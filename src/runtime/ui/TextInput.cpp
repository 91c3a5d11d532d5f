/*
 * Wraps a native text field as a control and passes the field's events on as its own.
 */
#include "runtime/ui/TextInput.h"

#include "runtime/display/Stage.h"

namespace tillora::ui {

TextInput::TextInput(const TextFormat& format) : field_(make<TextField>(format)) {}

void TextInput::init() {
  Control::init();
  field_->setInput(true);
  field_->setVerticalAlign(VerticalAlign::Center);
  addChild(field_);
  for (const EventType type : {Event::CHANGE, TextField::FOCUS_IN, TextField::FOCUS_OUT}) {
    field_->addEventListener(type, this, &TextInput::relay);
  }
}

void TextInput::setText(std::string_view text) {
  // Setting the same text again raises no change.
  if (text == field_->text()) return;
  field_->setText(text);
  dispatch(Event::CHANGE);
}

bool TextInput::hasFocus() const { return stage().focus() == field_; }

void TextInput::clearFocus() {
  if (hasFocus()) stage().setFocus(nullptr);
}

void TextInput::dispose() {
  // The listeners go before the focus does, so that losing it here is not relayed from a control
  // being disposed of.
  field_->removeEventListeners(this);
  clearFocus();
  Control::dispose();
}

void TextInput::layOut() { field_->setSize(area().width, area().height); }

void TextInput::relay(Event& event) {
  // The field's event ends here and a new one of the same type starts from the control.
  event.stopPropagation();
  dispatch(event.type);
}

}  // namespace tillora::ui
