/*
 * Supplies only the settings of the sparks and leaves showing and stopping to SeaBaseEffect; the
 * sizes are fixed and do not follow the screen scale.
 */
#include "game/modules/mainscene/sea/effects/ProgressStarEffect.h"

namespace tillora {
namespace {

gpu::EmitterConfig sparks() {
  gpu::EmitterConfig config;
  config.maxParticles = 20;
  config.lifeSpan = {1, 0};
  config.startSize = {14, 7};
  config.finishSize = {12, 5};
  // 180 degrees points left.
  config.angle = {180, 0};
  config.speed = {40, 10};
  config.sourcePositionVariance = {0, 10};
  config.startColor = {1, 1, 0, 0.6};
  config.finishColor = {1, 1, 0, 0};
  return config;
}

}  // namespace

ProgressStarEffect::ProgressStarEffect() : SeaBaseEffect("Eff.Fire", sparks()) {}

}  // namespace tillora
