// One line of a goods card: a small icon and a text.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

class DetailsItem final : public gpu::Sprite {
 public:
  // The line is 40 design units high, with the icon in the middle of that. With `wide` the icon takes the screen's
  // vertical scale, as the text always does.
  explicit DetailsItem(std::string_view textureName, double iconScale = 1, bool wide = false);

  const std::string& text() const { return field_->text(); }
  void setText(std::string_view text) { field_->setText(text); }
  // Puts the text first, and the icon 220 design units times the icon's scale from the start.
  void setIconAlignRight();

 private:
  double iconScale_;
  Ref<gpu::Image> icon_;
  Ref<gpu::TextBox> field_;
};

}  // namespace tillora
