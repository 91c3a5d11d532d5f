// Shows which part of a scroller's content is in view, by stretching and moving a thumb. It takes no touches.
#pragma once

#include "runtime/ui/Control.h"

namespace tillora::ui {

class ScrollBar final : public gpu::Sprite {
 public:
  // The bar is as thick as its thumb, and the thumb never gets shorter than it is now.
  explicit ScrollBar(Ref<DisplayObject> thumb);

  const Ref<DisplayObject>& thumb() const { return thumb_; }
  // Keeps the bar from its scroller's edges. It lies along the bottom or the right edge, so the opposite inset is
  // unused.
  Insets padding;

  // For the scroller: `start` and `share` are fractions of the content's length.
  void show(Direction direction, const Rect& scrollerArea, double start, double share);

 private:
  void init() override;

  Ref<DisplayObject> thumb_;
  Rect naturalBounds_;
};

}  // namespace tillora::ui
