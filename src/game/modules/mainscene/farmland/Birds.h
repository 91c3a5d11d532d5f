// The birds of the farm by day.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureClip;

class BirdOnGround final : public gpu::Sprite {
 public:
  // Kind 1 hops to and fro; any other pecks on the spot.
  void setBird(int kind);

 private:
  void turnRound();

  Ref<gpu::Sprite> mirror_;
  Ref<TextureClip> animation_;
  unsigned passes_ = 0;
};

// Crosses the scene on a random curve, and again after every rest.
class BirdOnSky final : public gpu::Sprite {
 public:
  void dispose() override;

 private:
  void init() override;
  void fly();

  Ref<TextureClip> animation_;
};

}  // namespace tillora
