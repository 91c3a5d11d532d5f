/*
 * Draws a bee as an animated clip inside a figure that bobs, while flights move the bee itself.
 * The clip holds two looks of three frames each, and setNode() picks the loop that keepToFrames()
 * holds it to. The pail and its water are made on demand; pouring runs on a timer that ends by
 * calling back.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveBee.h"

#include "game/app/Consts.h"
#include "game/modules/mainscene/farmland/hive/HiveConsts.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr int kFps = 24;
constexpr int kFramesPerLook = 3;
constexpr int kTippedPail = 3;
constexpr double kPourTime = 1000;
constexpr Point kDripOffset(5, 12);
constexpr double kBobHeight = 10;
constexpr double kBobStepSeconds = 0.5;

}  // namespace

void HiveBee::init() {
  setName("hiveBee");
  setTouchable(false);
  figure_ = addChild(make<gpu::Sprite>());
  clip_ = figure_->addChild(hive::clip(TextureConsts::BEE, kFps));
  clip_->play();
  addEventListener(Event::ENTER_FRAME, this, &HiveBee::keepToFrames);
  addEventListener(Event::ADDED_TO_STAGE, this, &HiveBee::play);
}

void HiveBee::keepToFrames() {
  // Idle loops frames 1 to 3. With the pail firstFrame_ is 4, so on reaching frame 6 the clip
  // jumps back to 4.
  if (clip_->currentframe() >= firstFrame_ + kFramesPerLook - 1) clip_->seekAndPlay(firstFrame_);
}

void HiveBee::play() {
  // Runs at each adding to the stage too, so an existing bob is resumed rather than doubled.
  if (bob_) return bob_->resume();
  // The bob is measured in the units of the bee's parent.
  const double reach = kBobHeight * Consts::GLINT_SCREEN_SCALE / scaleY();
  bob_ = TweenSequence::endless();
  bob_->append(figure_, kBobStepSeconds).y(-reach).ease(Ease::QuadIn);
  // The offsets run -reach, 0, reach, 0 in two seconds, ending where they began so that the loop
  // repeats without a jump.
  for (const double y : {0.0, reach, 0.0}) bob_->append(figure_, kBobStepSeconds).y(y);
}

void HiveBee::stop() {
  if (bob_) bob_->pause();
}

void HiveBee::setNode(int node) {
  const bool idle = node == HiveConsts::BEE_IDLE;
  firstFrame_ = idle ? 1 : 1 + kFramesPerLook;
  idle ? removePail() : showPail();
}

void HiveBee::showPail() {
  // Index 0 puts the pail behind the bee's clip.
  if (!pail_) pail_ = figure_->addChildAt(hive::clip(TextureConsts::HIVE_PAIL), 0);
  if (water_) return;
  water_ = figure_->addChild(hive::clip(TextureConsts::HIVE_WATER));
  water_->setPosition(kDripOffset);
  water_->setVisible(false);
}

void HiveBee::playPail(Callback<> done) {
  showPail();
  pail_->seekAndStop(kTippedPail);
  water_->setVisible(true);
  water_->play();
  pouring_ = setTimeout(this, kPourTime, [this, done] {
    // The pail may have been taken away during the pour, hence the test.
    if (pail_) pail_->seekAndStop(1);
    removeWater();
    notify(done);
  });
}

void HiveBee::removePail() { figure_->removeChild(std::exchange(pail_, nullptr), true); }

void HiveBee::removeWater() { figure_->removeChild(std::exchange(water_, nullptr), true); }

void HiveBee::dispose() {
  // Without this the pour could end on a bee that is already disposed.
  clearTimer(pouring_);
  killTweensOf(this);
  gpu::Sprite::dispose();
}

}  // namespace tillora
