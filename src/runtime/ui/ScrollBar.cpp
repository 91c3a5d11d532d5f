/*
 * Keeps the thumb's size from before any stretching and, on each show(), turns two fractions into
 * the thumb's length and offset along the track.
 */
#include "runtime/ui/ScrollBar.h"

namespace tillora::ui {

ScrollBar::ScrollBar(Ref<DisplayObject> thumb) : thumb_(std::move(thumb)) {}

void ScrollBar::init() {
  Sprite::init();
  setTouchable(false);
  naturalBounds_ = addChild(thumb_)->bounds();
}

void ScrollBar::show(Direction direction, const Rect& scrollerArea, double start, double share) {
  const bool horizontal = direction == Direction::Horizontal;
  const double track = horizontal ? scrollerArea.width - padding.left - padding.right
                                  : scrollerArea.height - padding.top - padding.bottom;
  const double length = std::max(track * share, horizontal ? naturalBounds_.width : naturalBounds_.height);
  // At the end of the content, start equals 1 - share, which makes the ratio 1. With a track of
  // 200 and a share of 0.25 the thumb is 50 long, and a start of 0.375 puts it at 75 of 150. A
  // share of 1 would divide by zero.
  const double offset = share < 1 ? (track - length) * std::clamp(start / (1 - share), 0.0, 1.0) : 0;
  horizontal ? thumb_->setWidth(length) : thumb_->setHeight(length);

  // The thumb may have a pivot anywhere, so it is placed by its bounds.
  const Point corner = horizontal ? Point(offset, 0) : Point(0, offset);
  thumb_->setPosition(thumb_->position() + corner - thumb_->bounds().topLeft());
  if (horizontal) {
    setPosition(padding.left, scrollerArea.height - (padding.bottom + naturalBounds_.height) * scaleY());
  } else {
    setPosition(scrollerArea.width - (padding.right + naturalBounds_.width) * scaleX(), padding.top);
  }
}

}  // namespace tillora::ui
