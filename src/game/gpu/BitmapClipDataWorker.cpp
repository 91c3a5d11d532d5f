/*
 * Turns a movie clip into bitmaps as one job. start() moves the clip into a scaled container and
 * waits for ENTER_FRAME; the handler then steps through the whole clip, adds the drawn frames to
 * the result and ends in workComplete() or workError().
 */
#include "game/gpu/BitmapClipDataWorker.h"

#include "game/debug/Debugger.h"
#include "game/services/texture/DisplayUtil.h"
#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

BitmapClipDataWorker::BitmapClipDataWorker(std::string name, Ref<MovieClip> clip, DrawSetting setting)
    : name_(std::move(name)), clip_(std::move(clip)), container_(make<Sprite>()), setting_(std::move(setting)) {
  result = make<BitmapClipData>();
  // The scale sits on the container, which is what gets drawn, so the clip's own scale is left
  // alone.
  container_->setScale(setting_.scale);
  if (clip_) clip_->gotoAndStop(1);
}

void BitmapClipDataWorker::start() {
  SimpleWork::start();
  if (!clip_) return workError();
  DisplayUtil::seekAndStop0(clip_);
  container_->addChild(clip_);
  loop().addEventListener(Event::ENTER_FRAME, this, &BitmapClipDataWorker::drawKeyFrames);
}

void BitmapClipDataWorker::stop() { loop().removeEventListeners(this); }

void BitmapClipDataWorker::dispose() {
  stop();
  // Must precede the base class's dispose(), after which clipData() is empty.
  if (const auto frames = clipData()) frames->dispose();
  clip_ = nullptr;
  container_ = nullptr;
  SimpleWork::dispose();
}

// Rounds up so that no more frames are drawn than wanted: 10 frames with 4 wanted give (10 + 3) /
// 4 = 3, which draws frames 0, 3, 6 and 9. With 6 wanted the step is 2, and only 5 are drawn.
int BitmapClipDataWorker::keyFrameStep() const {
  const int frames = clip_->totalFrames();
  const int wanted = setting_.totalFrames > 0 ? std::min(setting_.totalFrames, frames) : frames;
  return (frames + wanted - 1) / wanted;
}

void BitmapClipDataWorker::drawKeyFrames() {
  // Removes the listener first, so that one start() draws only once.
  stop();
  if (!clip_) return;
  try {
    const int step = keyFrameStep();
    for (int passed = 0; passed < clip_->totalFrames(); ++passed) {
      if (passed % step == 0) {
        clipData()->push(DisplayUtil::cacheAsBitmap(*container_, setting_.quality_x, setting_.quality_y));
      }
      clip_->nextFrame();
    }
  } catch (const std::invalid_argument& tooLarge) {
    // Frames drawn before the failure stay in the result until dispose().
    Debugger::log(name_, tooLarge.what(), LogType::ERROR);
    return workError();
  }
  workComplete();
}

}  // namespace tillora
