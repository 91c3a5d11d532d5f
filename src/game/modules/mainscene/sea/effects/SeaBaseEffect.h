// The sea game's particle effects: the base they share, the bubbles that rise for the whole game, and the overlays of
// the slow and freeze modes. None takes touches.
#pragma once

#include <string_view>
#include <vector>

#include "game/modules/mainscene/effects/SceneParticleSystemEffect.h"

namespace tillora {

class SeaBaseEffect : public SceneParticleSystemEffect {
 public:
  // The texture is taken at screen scale; the subclass hands over its configuration.
  SeaBaseEffect(std::string_view textureName, gpu::EmitterConfig config);

  // Also stops, removes and drops the further emitters of an effect that runs several.
  void startdown(bool clear = false) override;
  void dispose() override;

  const Ref<gpu::ParticleSystem>& particle() const { return particle_; }
  const std::vector<Ref<gpu::ParticleSystem>>& particles() const { return particles_; }

 protected:
  // A new emitter from the configuration and texture, added to the effect, the list and the animation clock, and
  // started without end; empty when either has been dropped.
  Ref<gpu::ParticleSystem> addEmitter();

  std::vector<Ref<gpu::ParticleSystem>> particles_;
  const double scale_;
};

// Rises from below the bottom edge across the whole width.
class PaoPaoEffect final : public SeaBaseEffect {
 public:
  explicit PaoPaoEffect(std::string_view textureName);
  void show() override;
};

// Two curtains of falling drops, at the left and right edges.
class FullSlowEff final : public SeaBaseEffect {
 public:
  explicit FullSlowEff(std::string_view textureName);
  void show() override;
};

// Frost that bursts from the four corners.
class FullFreezeEff final : public SeaBaseEffect {
 public:
  explicit FullFreezeEff(std::string_view textureName);
  void show() override;
};

}  // namespace tillora
