// Text for the GPU tree: a box of a fixed size, with the text wrapped and at first centred both ways.
#pragma once

#include "runtime/display/TextField.h"

namespace tillora::gpu {

class TextBox : public TextField {
 public:
  TextBox(double width, double height, std::string_view text, double fontSize = 12, uint32_t color = 0,
          bool bold = false);

  Tree tree() const override { return Tree::Gpu; }
  void setAlign(TextAlign align);
  void setFontSize(double size);

 protected:
  bool isTouchTarget() const override { return true; }
};

}  // namespace tillora::gpu
