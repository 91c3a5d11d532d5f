/*
 * Hands a text field to the scroller as its only content; the scroller asks for the field's height
 * at each layout and does the moving itself.
 */
#include "runtime/ui/ScrollText.h"

#include "runtime/display/TextField.h"

namespace tillora::ui {

ScrollText::ScrollText(const TextFormat& format) : Scroller(Direction::Vertical), field_(make<TextField>(format)) {}

void ScrollText::init() {
  Scroller::init();
  field_->setWordWrap(true);
  field_->setAutoSize(AutoSize::Left);
  field_->setTouchable(false);
  content().addChild(field_);
}

void ScrollText::setText(std::string_view text) {
  field_->setText(text);
  rewind();
}

void ScrollText::setHtmlText(std::string_view markup) {
  field_->setHtmlText(markup);
  rewind();
}

double ScrollText::layOutContent(Point pageSize) {
  // The width comes first, because wrapping at that width decides the height.
  field_->setWidth(pageSize.x);
  return field_->height();
}

}  // namespace tillora::ui
