// The sparks that stream to the left from the tip of a progress bar.
#pragma once

#include "runtime/gpu/Sprite.h"
#include "runtime/particles/ParticleSystem.h"

namespace tillora {

class ProgressStarEffect final : public gpu::Sprite {
 public:
  // Starts emitting at the effect's origin, without end.
  void show();
  // After a stop with `clear` the effect cannot be shown again.
  void startdown(bool clear = false);
  // Empty while it is stopped.
  const Ref<gpu::ParticleSystem>& particle() const { return particle_; }

 private:
  Ref<gpu::ParticleSystem> particle_;
  bool cleared_ = false;
};

}  // namespace tillora
