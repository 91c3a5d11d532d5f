/*
 * Turns bitmaps into hidden child images and animates by making one of them visible at a time.
 * play() shows a frame at once and the timer brings the rest. Each tick shows currentFrame and
 * then moves it on.
 */
#include "game/modules/common/GltBmdClip.h"

#include "runtime/core/Timer.h"

namespace tillora {

GltBmdClip::GltBmdClip(std::vector<Ref<BitmapData>> bitmaps, int fps, bool centered, double scale, bool buildNow)
    : fps(fps),
      totalFrames(static_cast<int>(bitmaps.size())),
      bitmaps_(std::move(bitmaps)),
      frameScale_(scale),
      centered_(centered) {
  if (buildNow) createClip();
}

void GltBmdClip::createClip() {
  for (const auto& bitmap : std::exchange(bitmaps_, {})) {
    frames_.push_back(
        make<GltImage>(gpu::Texture::fromBitmapData(*bitmap), frameScale_, centered_ ? "center" : "left"));
    addChild(frames_.back())->setVisible(false);
  }
  seekAndStop(1);
  dispatch(Event::COMPLETE);
}

void GltBmdClip::seekAndStop(int frame) {
  if (frames_.empty()) return;
  currentFrame = std::clamp(frame, 1, static_cast<int>(frames_.size()));
  if (shown_) shown_->setVisible(false);
  shown_ = frames_[currentFrame - 1];
  shown_->setVisible(true);
}

// After three frames without looping, currentFrame is 4, which is how a finished clip is told from
// a paused one. The timer is set before the first tick, so that a single frame that does not loop
// can stop it from within onTick().
void GltBmdClip::play() {
  if (timer_ || disposed() || fps <= 0) return;
  if (currentFrame > totalFrames) currentFrame = 1;
  timer_ = setInterval(this, 1000.0 / fps, &GltBmdClip::onTick);
  onTick();
}

void GltBmdClip::stop() { clearTimer(timer_); }

void GltBmdClip::onTick() {
  seekAndStop(currentFrame);
  if (++currentFrame <= totalFrames) return;
  if (loop) {
    currentFrame = 1;
  } else {
    stop();
  }
}

void GltBmdClip::dispose() {
  stop();
  for (const auto& frame : std::exchange(frames_, {})) {
    frame->texture()->dispose();
    frame->removeFromParent(true);
  }
  gpu::Sprite::dispose();
}

}  // namespace tillora
