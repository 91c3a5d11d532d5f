// Shows a picture in the native tree, one unit to the pixel.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

class NineSlice;

// A rectangle of pixels; what a nine-slice sprite stretches.
class Picture : public DisplayObject {
 public:
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing) { smoothing_ = smoothing; }

  // Draws it as a child of a sprite whose space `slices` distorts.
  void paintSliced(Painter& painter, const PaintState& state, const NineSlice& slices);

 protected:
  // The pixels that are stretched over contentBounds(), or nullptr.
  virtual Surface* surface() const = 0;
  void paintContent(Painter& painter, const PaintState& state) override;
  bool isTouchTarget() const override { return false; }

 private:
  bool smoothing_ = true;
};

class Bitmap : public Picture {
 public:
  explicit Bitmap(Ref<BitmapData> data = nullptr, bool smoothing = true);

  const Ref<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(Ref<BitmapData> data) { data_ = std::move(data); }
  std::string caption() const override;

 protected:
  Surface* surface() const override { return data_ ? data_->surface().get() : nullptr; }
  Rect contentBounds() const override { return data_ ? data_->rect() : Rect(); }

 private:
  Ref<BitmapData> data_;
};

}  // namespace tillora
