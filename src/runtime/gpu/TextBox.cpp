/*
 * Sets up a text field as a fixed box and changes its format one part at a time.
 */
#include "runtime/gpu/TextBox.h"

namespace tillora::gpu {

TextBox::TextBox(double width, double height, std::string_view text, double fontSize, uint32_t color, bool bold)
    : TextField({.size = fontSize, .color = color, .bold = bold, .align = TextAlign::Center}, text) {
  setSize(width, height);
  setWordWrap(true);
  setVerticalAlign(VerticalAlign::Center);
}

void TextBox::setAlign(TextAlign align) {
  // A copy of the whole format is edited, so the size, colour and weight are kept.
  TextFormat aligned = format();
  aligned.align = align;
  setFormat(aligned);
}

void TextBox::setFontSize(double size) {
  TextFormat sized = format();
  sized.size = size;
  setFormat(sized);
}

}  // namespace tillora::gpu
