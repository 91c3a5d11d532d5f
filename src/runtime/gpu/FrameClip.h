// An image that shows textures one after another, while it is on the animation clock. Frames count from 0.
// It raises Event::COMPLETE at the end of each pass.
#pragma once

#include <vector>

#include "runtime/gpu/Image.h"

namespace tillora::gpu {

class FrameClip : public Image {
 public:
  explicit FrameClip(std::vector<Ref<Texture>> frames, double fps = 12);

  int numFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const { return current_; }
  void setCurrentFrame(int frame);
  void setFps(double fps) { fps_ = fps; }
  void setLoop(bool loop) { loop_ = loop; }

  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  // Pauses on the first frame.
  void stop();

  void advanceTime(double seconds);
  void dispose() override;

 private:
  std::vector<Ref<Texture>> frames_;
  double fps_;
  double unplayedSeconds_ = 0;
  int current_ = 0;
  bool loop_ = true;
  bool playing_ = true;
};

}  // namespace tillora::gpu
