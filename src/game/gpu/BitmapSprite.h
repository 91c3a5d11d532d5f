// A native sprite that shows another display object rasterised once at a scale. It takes the source's name and its
// place, times the scale.
#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class BitmapSprite : public Sprite {
 public:
  // With `centerPt` the picture is centred on the sprite's origin.
  explicit BitmapSprite(Ref<DisplayObject> source, double scale = 1, bool show = true, bool centerPt = false);

  // Draws the source again.
  void update();
  void destory();

  // The source's size at construction, not the picture's, which bounds() gives.
  double width() const { return sourceSize_.x; }
  double height() const { return sourceSize_.y; }

 private:
  Ref<DisplayObject> source_;
  Ref<Bitmap> bitmap_;
  Point sourceSize_;
  double scale_;
  bool centerPt_;
};

}  // namespace tillora
