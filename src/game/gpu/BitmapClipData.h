// The rasterised frames of one clip, counted from 0. It owns their pictures.
#pragma once

#include <vector>

#include "game/gpu/BitmapFrame.h"

namespace tillora {

class BitmapClipData final : public Object {
 public:
  explicit BitmapClipData(std::vector<BitmapFrame> frames = {}) : frames_(std::move(frames)) {}

  void push(BitmapFrame frame) { frames_.push_back(std::move(frame)); }
  int totalFrames() const { return static_cast<int>(frames_.size()); }
  const std::vector<BitmapFrame>& frames() const { return frames_; }
  // Both throw std::invalid_argument for an index out of range.
  const BitmapFrame& getFrame(int i) const;
  const Ref<BitmapData>& getFrameData(int i) const { return getFrame(i).bmd; }

  void dispose();

 private:
  std::vector<BitmapFrame> frames_;
};

}  // namespace tillora
