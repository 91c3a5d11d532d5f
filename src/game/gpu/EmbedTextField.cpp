/*
 * Places a native text field by a two-letter anchor each time its text is set. The parent's size
 * is remembered from an early call, and the field's own size is read afresh after each change.
 */
#include "game/gpu/EmbedTextField.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/Container.h"

namespace tillora {
namespace {

// Where something begins that leaves `room` to spare, when centred: in whole units, rounded down.
double centred(double room, double offset) { return toInt(room + 2 * offset) >> 1; }

// `moveToAnchor()` indexes both letters unchecked, so it may run only for words that pass here.
bool isAnchor(std::string_view word) {
  constexpr std::string_view kColumns = "LCR", kRows = "TCB";
  return word.size() == 2 && kColumns.find(word[0]) != word.npos && kRows.find(word[1]) != word.npos;
}

}  // namespace

EmbedTextField::EmbedTextField(std::string_view font, double scale, double size, uint32_t color, std::string anchor,
                               double offsetX, double offsetY)
    : TextField({.font = std::string(font), .size = size, .color = color, .align = TextAlign::Center}),
      anchor_(std::move(anchor)),
      offset_(offsetX, offsetY) {
  setScale(scale);
  setTouchable(false);
  setAutoSize(AutoSize::Center);
}

void EmbedTextField::setText(std::string_view text) {
  // Measured before the new text goes in, so that this text cannot widen the parent it is placed
  // in. A side that is still 0 counts as unmeasured and is tried again at the next text.
  if (parent()) {
    if (parentSize_.x == 0) parentSize_.x = parent()->width();
    if (parentSize_.y == 0) parentSize_.y = parent()->height();
  }
  TextField::setText(text);
  if (isAnchor(anchor_)) moveToAnchor();
}

void EmbedTextField::moveToAnchor() {
  const Point room = parentSize_ - Point(width(), height());
  const char column = anchor_[0], row = anchor_[1];
  if (column == 'L') setX(offset_.x);
  // In a parent 100 wide, a text 41 wide with offset 3 leaves room 59, and (59 + 6) >> 1 puts it
  // at 32.
  if (column == 'C') setX(centred(room.x, offset_.x));
  if (column == 'R') setX(room.x + offset_.x);
  if (row == 'C') setY(centred(room.y, offset_.y));
  if (row == 'B') setY(room.y + offset_.y);
}

void EmbedTextField::setGlow(uint32_t color, double blur, double strength, int quality) {
  setFilters({GlowFilter{color, 1, blur, blur, strength, quality}});
}

}  // namespace tillora
