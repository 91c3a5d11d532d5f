/*
 * Shows a gun's frames as a one-shot clip that rests on frame 1: firing plays from frame 2, and a
 * script on the last frame brings it back to rest. A gun without frames leaves the layer empty,
 * and firing then does nothing.
 */
#include "game/modules/mainscene/sea/gun/SeaGun.h"

#include <numbers>
#include <string>

#include "game/gpu/TextureClip.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {

// Without a gun the turret takes the art of gun 1.
SeaGun::SeaGun(const Ref<GunVO>& gunVO, int fps) : gunId_(gunVO ? gunVO->id() : 1), fps_(fps) {}

void SeaGun::init() {
  gpu::Sprite::init();
  setName("SeaGun");
  textureLayer = addChild(make<gpu::Sprite>());
  textureLayer->setRotation(-std::numbers::pi / 2);
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures("SeaGun_" + std::to_string(gunId_) + "_gun");
  if (frames.empty()) return;
  clip_ = textureLayer->addChild(make<TextureClip>(std::move(frames), fps_));
  clip_->setLoop(false);
  clip_->seekAndStop(1);
  clip_->addFrameScript(clip_->totalframes(), weak(this, &SeaGun::returnBegen));
}

void SeaGun::fire() {
  if (clip_) clip_->seekAndPlay(2);
}

void SeaGun::returnBegen() {
  if (clip_) clip_->seekAndStop(1);
}

void SeaGun::dispose() {
  if (clip_) std::exchange(clip_, nullptr)->dispose();
  if (textureLayer) std::exchange(textureLayer, nullptr)->removeFromParent(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
