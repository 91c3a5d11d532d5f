/*
 * Supplies the settings of the star cloud and changes how it is shut down, so that its particle
 * system is detached instead of disposed.
 */
#include "game/modules/mainscene/sea/effects/ScoreEffect.h"

#include "game/app/Consts.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/particles/ParticleSystem.h"

namespace tillora {
namespace {

gpu::EmitterConfig stars(double s) {
  gpu::EmitterConfig config;
  config.maxParticles = 30;
  config.lifeSpan = {1, 0};
  config.startSize = {30 * s, 7 * s};
  config.finishSize = {12 * s, 5 * s};
  config.angle = {90, 360};
  config.speed = {76, 30};
  config.sourcePositionVariance = {10, 4};
  config.startColor = {0.2, 1, 1, 1};
  config.finishColor = {0, 0, 1, 1};
  return config;
}

}  // namespace

ScoreEffect::ScoreEffect(std::string_view textureName)
    : SeaBaseEffect(textureName, stars(Consts::GLINT_SCREEN_SCALE)) {}

// particle_ is emptied first, so the base class no longer finds a system there to deal with. The
// local reference keeps the system alive until it is off the clock.
void ScoreEffect::startdown(bool clear) {
  if (auto system = std::exchange(particle_, nullptr)) {
    system->stop(clear);
    system->removeFromParent(false);
    gpu::animationClock().remove(system.get());
  }
  SeaBaseEffect::startdown(clear);
}

}  // namespace tillora
