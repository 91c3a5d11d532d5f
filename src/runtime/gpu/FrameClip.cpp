/*
 * Shows a list of textures in turn at a fixed rate. advanceTime() saves up elapsed seconds and
 * spends them a frame at a time through setCurrentFrame().
 */
#include "runtime/gpu/FrameClip.h"

#include "runtime/gpu/AnimationClock.h"

namespace tillora::gpu {

FrameClip::FrameClip(std::vector<Ref<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps) {}

void FrameClip::setCurrentFrame(int frame) {
  if (frames_.empty()) return;
  current_ = std::clamp(frame, 0, numFrames() - 1);
  setTexture(frames_[current_]);
}

void FrameClip::stop() {
  pause();
  setCurrentFrame(0);
}

void FrameClip::advanceTime(double seconds) {
  if (!playing_ || frames_.empty() || !(fps_ > 0)) return;
  // Limits what one call adds to the clip's full length: 10 frames at 5 fps take in at most 2
  // seconds.
  unplayedSeconds_ += std::min(seconds, numFrames() / fps_);
  // Tests playing_ each time, as a COMPLETE listener may pause the clip.
  while (playing_ && unplayedSeconds_ >= 1 / fps_) {
    unplayedSeconds_ -= 1 / fps_;
    const bool atEnd = current_ == numFrames() - 1;
    playing_ = loop_ || !atEnd;
    if (playing_) setCurrentFrame(atEnd ? 0 : current_ + 1);
    if (atEnd) dispatch(Event::COMPLETE);
  }
}

void FrameClip::dispose() {
  animationClock().remove(this);
  Image::dispose();
}

}  // namespace tillora::gpu
