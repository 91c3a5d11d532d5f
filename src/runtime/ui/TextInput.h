// One line of text that the player can edit, in the GPU tree; a tap gives it the focus. It raises TextField::FOCUS_IN,
// TextField::FOCUS_OUT and, for every change of its text, whoever made it, Event::CHANGE. None of them bubbles.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display/TextField.h"
#include "runtime/ui/Control.h"

namespace tillora::ui {

class TextInput final : public Control {
 public:
  explicit TextInput(const TextFormat& format = {});

  const std::string& text() const { return field_->text(); }
  void setText(std::string_view text);
  // For its format and for what may be typed.
  TextField& field() const { return *field_; }

  bool hasFocus() const;
  void clearFocus();

  void dispose() override;

 private:
  void init() override;
  void layOut() override;
  void relay(Event& event);

  Ref<TextField> field_;
};

}  // namespace tillora::ui
