// The bar that bobs over the tub and shows how much of the pond is taken. A full pond shows none.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImage;
class JumpingBubbleManager;
class MovieClip;

class PoolSizeBarView final : public gpu::Sprite {
 public:
  PoolSizeBarView(int value, double artScale);

  // Shown at the next frame.
  void setCrtValue(int value);
  void hide();
  void dispose() override;

 private:
  void redraw();

  int value_;
  double artScale_;
  Ref<MovieClip> skin_;
  Ref<GlintImage> picture_;
  Ref<JumpingBubbleManager> bobbing_;
};

}  // namespace tillora
