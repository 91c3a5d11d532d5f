/*
 * Plays a numbered burst of frames once inside an untouchable sprite and drops the clip when the
 * last frame's script or the completion event arrives, whichever comes first.
 */
#include "game/modules/mainscene/sea/gun/HurtSpark.h"

#include <string>

#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {

HurtSpark::HurtSpark(int id) : id_(id) {}

void HurtSpark::init() {
  gpu::Sprite::init();
  setName("HurtSpark");
  setTouchable(false);
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures("SeaGun_" + std::to_string(id_) + "_hurtEff");
  if (frames.empty()) return;
  clip_ = addChild(make<TextureClip>(std::move(frames), id_ >= 5 ? 8 : 12));
  clip_->setLoop(false);
  clip_->addFrameScript(clip_->totalframes(), weak(this, &HurtSpark::onLastFrame));
  clip_->addEventListener(Event::COMPLETE, this, &HurtSpark::onLastFrame);
}

void HurtSpark::onLastFrame() {
  // The field is emptied before the removal, so a second call, from the other signal or from
  // dispose, finds nothing to do.
  if (clip_) std::exchange(clip_, nullptr)->removeFromParent(true);
}

void HurtSpark::dispose() {
  if (clip_) std::exchange(clip_, nullptr)->removeFromParent(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
