// Particle effects: any that the add-on file describes, the fire on a plot and the stars around the hive's helper.
// None takes touches.
#pragma once

#include <optional>

#include "game/modules/mainscene/effects/IDynamicEffect.h"
#include "runtime/gpu/Texture.h"
#include "runtime/particles/EmitterConfig.h"

namespace tillora {

namespace gpu {
class ParticleSystem;
}

class SceneParticleSystemEffect : public IDynamicEffect {
 public:
  struct Settings {
    std::string name;
    gpu::EmitterConfig config;
    Ref<gpu::Texture> texture;
    Point emitter;
  };

  explicit SceneParticleSystemEffect(Settings effObj);

  void show() override;
  void startdown(bool clear = false) override;
  std::string effName() const override { return settings_ ? settings_->name : ""; }
  void dispose() override;

 protected:
  // Replaces the system with one that is not emitting yet. Without settings there is none.
  void createSystem();
  // Empty once a stop with `clear` has let go of them.
  const std::optional<Settings>& settings() const { return settings_; }

  Ref<gpu::ParticleSystem> particle_;

 private:
  std::optional<Settings> settings_;
};

class SceneHotEffect final : public SceneParticleSystemEffect {
 public:
  explicit SceneHotEffect(Point emitter);
};

class HiveStarEffect final : public SceneParticleSystemEffect {
 public:
  explicit HiveStarEffect(Point emitter);

  // Only gets ready; play() and stop() do nothing before it.
  void show() override { createSystem(); }
  void play();
  void stop();
};

}  // namespace tillora
