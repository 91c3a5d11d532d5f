// The sea game's turret, at the bottom of the screen. Its art points up inside a layer turned by -90 degrees, so the
// turret points left at rotation 0 and up at pi / 2; the game turns the whole sprite to aim.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GunVO;
class TextureClip;

class SeaGun final : public gpu::Sprite {
 public:
  SeaGun(const Ref<GunVO>& gunVO, int fps = 24);

  // Plays the firing frames from frame 2; at the last it returns to frame 1. Again during the animation, from 2.
  void fire();
  void returnBegen();
  void dispose() override;

  Ref<gpu::Sprite> textureLayer;

 protected:
  void init() override;

 private:
  int gunId_;
  int fps_;
  Ref<TextureClip> clip_;
};

}  // namespace tillora
