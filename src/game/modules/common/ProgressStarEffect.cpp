/*
 * Runs one particle system on the shared animation clock between show() and startdown(). A
 * startdown(true) is final, as later calls of show() then do nothing, whereas startdown(false)
 * allows a new start.
 */
#include "game/modules/common/ProgressStarEffect.h"

#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/AnimationClock.h"

namespace tillora {
namespace {

gpu::EmitterConfig sparks() {
  gpu::EmitterConfig config;
  config.maxParticles = 20;
  config.lifeSpan = {1, 0};
  config.startSize = {14, 7};
  config.finishSize = {12, 5};
  config.angle = {180, 0};
  config.speed = {40, 10};
  config.sourcePositionVariance = {0, 10};
  config.startColor = {1, 1, 0, 0.6};
  config.finishColor = {1, 1, 0, 0};
  return config;
}

}  // namespace

void ProgressStarEffect::show() {
  if (particle_ || cleared_) return;
  particle_ = addChild(make<gpu::ParticleSystem>(sparks(), FarmAssetsManager::getTexture("Eff.Fire")));
  particle_->start();
  gpu::animationClock().add(particle_.get());
}

void ProgressStarEffect::startdown(bool clear) {
  // Noted even when nothing is running, so an effect can be barred before its first show().
  cleared_ |= clear;
  if (!particle_) return;
  particle_->stop(clear);
  // particle_ is emptied so that show() can build a new system.
  std::exchange(particle_, nullptr)->removeFromParent(true);
}

}  // namespace tillora
