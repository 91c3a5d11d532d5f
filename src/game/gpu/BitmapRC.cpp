/*
 * Swaps pre-drawn frames into a single bitmap child. The first accepted seek starts an interval
 * that adds one picture per tick to frames_; when the count reaches the clip's total, the timer is
 * cleared and the requested frame is shown. Playback runs on ENTER_FRAME over the same vector, so
 * it can begin while drawing is still under way.
 */
#include "game/gpu/BitmapRC.h"

#include "game/gpu/Rasterize.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

BitmapRC::BitmapRC(Ref<MovieClip> source, double scale)
    : source_(source), sourceSize_(source->width(), source->height()), scale_(scale) {
  standInFor(*this, *source, scale);
  bitmap_ = addChild(make<Bitmap>());
  source->stop();
}

bool BitmapRC::ready() const { return std::ssize(frames_) == source_->totalFrames(); }

void BitmapRC::seekAndStop(int frame) {
  if (!source_ || frame < 1 || frame > source_->totalFrames()) return;
  // While frames are still being drawn, a later seek just overwrites this, so the last request
  // wins.
  requestedFrame_ = frame;
  if (ready()) {
    currentFrame_ = frame;
    bitmap_->setBitmapData(getBmd(frame - 1));
  } else if (!rendering_) {
    rendering_ = setInterval(this, 0, &BitmapRC::renderNextFrame);
  }
}

void BitmapRC::renderNextFrame() {
  // The next undrawn frame: with 3 pictures held, the clip goes to frame 4, whose picture lands at
  // index 3.
  source_->gotoAndStop(static_cast<int>(frames_.size()) + 1);
  frames_.push_back(rasterize(*source_, scale_, scale_));
  if (!ready()) return;
  clearTimer(rendering_);
  seekAndStop(requestedFrame_);
}

void BitmapRC::play(bool loop) {
  loop_ = loop;
  currentFrame_ = 1;
  addEventListener(Event::ENTER_FRAME, this, &BitmapRC::playNextFrame);
}

void BitmapRC::playNextFrame() {
  if (frames_.empty()) return;
  bitmap_->setBitmapData(getBmd(currentFrame_ - 1));
  if (++currentFrame_ <= std::ssize(frames_)) return;
  currentFrame_ = 1;
  if (!loop_) stop();
}

void BitmapRC::stop() {
  removeEventListener(Event::ENTER_FRAME, this, &BitmapRC::playNextFrame);
  seekAndStop(1);
}

Ref<BitmapData> BitmapRC::getBmd(int index) const {
  return index >= 0 && index < std::ssize(frames_) ? frames_[index] : nullptr;
}

void BitmapRC::destory() {
  dispose();
  removeFromParent();
}

void BitmapRC::dispose() {
  clearTimer(rendering_);
  frames_.clear();
  source_ = nullptr;
  bitmap_->setBitmapData(nullptr);
  Sprite::dispose();
}

}  // namespace tillora
