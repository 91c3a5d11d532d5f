// Shows a wide picture one page at a time. The player drags or flicks it sideways, and it settles on a page. A press
// inside the complete area raises Event::COMPLETE instead.
#pragma once

#include <optional>

#include "runtime/display/Sprite.h"

namespace tillora {

class Bitmap;
class MouseEvent;

class HorPageViewer final : public Sprite {
 public:
  // What shows beside the first and the last page, unless the viewer is transparent. The viewer fills its page
  // itself: the stage has no background colour to set, and the screen under it is cleared to black.
  static constexpr uint32_t kBackgroundColor = 0x24A1D1;

  HorPageViewer(Ref<Bitmap> picture, int pageCount, bool transparent = true);

  // In the picture's own coordinates.
  void setCompleteArea(std::optional<Rect> area) { completeArea_ = area; }
  // Also frees the picture's pixels and leaves its parent.
  void dispose() override;

 private:
  struct Drag {
    double pressX = 0;
    double pressTime = 0;
    double pointerOffset = 0;  // From the picture's left edge to the finger.
  };

  Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(page_); }
  void onPress(MouseEvent& press);
  void followPointer();
  void onRelease(MouseEvent& release);
  void flick(bool forward);
  void slideTo(double offset, std::optional<double> thenTo = {});

  Ref<Bitmap> picture_;  // Its x is the offset: 0 on the first page, negative after.
  int pageCount_;
  Rect page_;
  std::optional<Rect> completeArea_;
  std::optional<Drag> drag_;
};

}  // namespace tillora
