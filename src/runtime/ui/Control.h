// The base of the GPU tree's controls. A control has a size of its own, which does not scale its contents, and lays
// itself out once a frame at most: whatever changes its look calls invalidate(), and layOut() does the work.
#pragma once

#include <optional>

#include "runtime/gpu/Sprite.h"

namespace tillora::ui {

enum class Direction { Horizontal, Vertical };

struct Insets {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;
};

class Control : public gpu::Sprite {
 public:
  // Raised once, after the first layout.
  static constexpr EventType CREATION_COMPLETE = "creationComplete";

  // Until it is given a width or a height, it has that of what it holds.
  void setWidth(double width) override;
  void setHeight(double height) override;
  // Lays it out now, if it needs to be, without waiting for the frame.
  void validate();

  // It takes touches all over its area, whatever is drawn there.
  DisplayObject* hitTest(Point point) override;

 protected:
  void init() override;
  void invalidate();
  virtual void layOut() {}

  // In its own space.
  Rect area() const;
  bool hasOwnSize() const { return width_ && height_; }
  Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(area()); }

 private:
  std::optional<double> width_;
  std::optional<double> height_;
  bool invalid_ = false;
  bool created_ = false;
};

}  // namespace tillora::ui
