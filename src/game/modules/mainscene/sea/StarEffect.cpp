/*
 * Plays a batch of star frames once and then hands control back through the callback. finish() and
 * dispose() both take clip_ out of its member before stopping it, so whichever comes second finds
 * no clip left to handle.
 */
#include "game/modules/mainscene/sea/StarEffect.h"

#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {
namespace {

constexpr char kFrames[] = "sea.Select.Star";
constexpr int kFps = 12;

}  // namespace

StarEffect::StarEffect(Callback<> onComplete) : onComplete_(std::move(onComplete)) {}

void StarEffect::init() {
  gpu::Sprite::init();
  setTouchable(false);
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures(kFrames, TextureScale::One);
  // Without frames there is no clip, hence no COMPLETE event and no callback.
  if (frames.empty()) return;
  clip_ = addChild(make<TextureClip>(std::move(frames), kFps));
  clip_->setLoop(false);
  // The frames are drawn around their middle.
  clip_->setPosition(-clip_->width() / 2, -clip_->height() / 2);
  clip_->addEventListener(Event::COMPLETE, this, &StarEffect::finish);
}

void StarEffect::finish() {
  if (!clip_) return;
  const Ref<TextureClip> clip = std::exchange(clip_, nullptr);
  clip->stop();
  // Taken off without being disposed.
  clip->removeFromParent();
  // Comes last and runs from a local copy, so the callback may dispose this effect.
  if (auto done = std::exchange(onComplete_, nullptr)) done();
}

void StarEffect::dispose() {
  if (clip_) std::exchange(clip_, nullptr)->stop();
  // An effect disposed before its last frame does not call back.
  onComplete_ = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
