#include "game/modules/mainscene/sea/gun/GunSpark.h"

#include <string>

#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {
namespace {

// Gun 6 shows its first three frames this many times before it plays on.
constexpr int kGun6Passes = 4;
constexpr int kGun6ReplayFrame = 4;

}  // namespace

GunSpark::GunSpark(int id, int fps, GunSparkParams params) : id_(id), fps_(fps), params_(std::move(params)) {}

void GunSpark::init() {
  gpu::Sprite::init();
  setName("GunSpark");
  setTouchable(false);
  TextureClip::Frames frames =
      FarmAssetsManager::getBatchTextures("SeaGun_" + std::to_string(id_) + "_spark", TextureScale::One);
  if (frames.empty()) return;
  clip_ = addChild(make<TextureClip>(std::move(frames), fps_));
  clip_->setLoop(false);
  if (id_ == 6 && clip_->totalframes() > kGun6ReplayFrame) {
    clip_->addFrameScript(kGun6ReplayFrame, weak(this, &GunSpark::onReplayFrame));
  }
  clip_->addFrameScript(clip_->totalframes(), weak(this, &GunSpark::onLastFrame));
  // A clip of one frame shows its last frame before a script can be put on it: its pass ends the spark.
  clip_->addEventListener(Event::COMPLETE, this, &GunSpark::onLastFrame);
}

void GunSpark::onReplayFrame() {
  ++_playTimes;
  clip_->seekAndPlay(_playTimes < kGun6Passes ? 1 : kGun6ReplayFrame + 1);
}

void GunSpark::onLastFrame() {
  if (ended_) return;
  ended_ = true;
  if (clip_) clip_->stop();
  // The handler may dispose this spark, so it works on its own copy.
  const GunSparkParams params = params_;
  const Ref<GunSpark> self(this);
  notify(params.onEnd, *this, params);
}

void GunSpark::dispose() {
  ended_ = true;
  params_ = {};
  if (clip_) std::exchange(clip_, nullptr)->dispose();
  gpu::Sprite::dispose();
}

}  // namespace tillora
