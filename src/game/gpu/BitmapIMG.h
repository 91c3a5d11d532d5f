// A native bitmap of another display object at a scale. It takes the source's name and its place, times the scale.
#pragma once

#include "runtime/display/Bitmap.h"

namespace tillora {

class BitmapIMG : public Bitmap {
 public:
  explicit BitmapIMG(Ref<DisplayObject> source, double scale = 1, bool show = true);

  // Draws the source again.
  void update();
  void destory();

  // The source's size at construction, not the picture's, which bounds() gives.
  double width() const { return sourceSize_.x; }
  double height() const { return sourceSize_.y; }

 private:
  Ref<DisplayObject> source_;
  Point sourceSize_;
  double scale_;
};

}  // namespace tillora
