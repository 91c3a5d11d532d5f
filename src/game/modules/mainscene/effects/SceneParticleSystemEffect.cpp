/*
 * Wraps one particle system whose look comes from settings, either read from the add-on file or
 * fixed here for fire and stars. show() builds a new system and starts it, startdown() takes it
 * away, and the settings survive for another show() unless `clear` is given. The hive's stars
 * split this up, so that emission can be switched without building the system again.
 */
#include "game/modules/mainscene/effects/SceneParticleSystemEffect.h"

#include "game/app/Consts.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/particles/ParticleSystem.h"

namespace tillora {
namespace {

// The particle count grows with the screen scale along with speed, gravity and the spread of the
// source: scale 2 allows 506 particles. Life span and colours stay the same.
gpu::EmitterConfig fireConfig() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  gpu::EmitterConfig fire;
  fire.maxParticles = toInt(253 * scale);
  fire.lifeSpan = {0.5, 0.3};
  fire.startSize = {40 * scale, 0};
  fire.finishSize = {10 * scale, 64};
  fire.angle = {271, 0};
  fire.rotationStart = {0, 193};
  fire.rotationEnd = {115, 52};
  fire.startColor = {.red = 1, .green = 1, .blue = 0, .alpha = 1};
  fire.finishColor = {.red = 1, .green = 0.26, .blue = 0, .alpha = 0};
  fire.sourcePositionVariance = Point(72, 14) * scale;
  fire.speed = {320 * scale, 10 * scale};
  fire.gravity = {0, -355 * scale};
  return fire;
}

// Fixed numbers throughout: unlike the fire, the stars do not follow the screen scale.
gpu::EmitterConfig starsConfig() {
  gpu::EmitterConfig stars;
  stars.maxParticles = 175;
  stars.lifeSpan = {1.3, 0.4};
  stars.startSize = {14, 23};
  stars.finishSize = {12, 23};
  stars.angle = {320, 5};
  stars.startColor = {.red = 0.2, .green = 0.8, .blue = 1, .alpha = 1};
  stars.finishColor = {.red = 0.4, .green = 1, .blue = 1, .alpha = 1};
  stars.sourcePositionVariance = {29, 58};
  stars.speed = {51, 87};
  stars.gravity = {196, -36};
  stars.radialAcceleration = {10, 0};
  return stars;
}

}  // namespace

SceneParticleSystemEffect::SceneParticleSystemEffect(Settings effObj) : settings_(std::move(effObj)) {
  setTouchable(false);
}

void SceneParticleSystemEffect::show() {
  createSystem();
  if (particle_) particle_->start();
}

void SceneParticleSystemEffect::createSystem() {
  // Removes an earlier system first, so repeated calls do not pile systems up. It runs without
  // `clear`, since the settings are needed right below.
  startdown();
  if (!settings_) return;
  particle_ = addChild(make<gpu::ParticleSystem>(settings_->config, settings_->texture));
  particle_->emitter = settings_->emitter;
  gpu::animationClock().add(particle_.get());
}

void SceneParticleSystemEffect::startdown(bool clear) {
  // The member is emptied first, so a second call finds nothing to stop.
  if (auto particle = std::exchange(particle_, nullptr)) {
    particle->stop(clear);
    particle->removeFromParent(true);
  }
  if (!clear || !settings_) return;
  // Disposes the texture for everyone who shares it, so `clear` suits only a texture that this
  // effect has to itself. Afterwards effName() is empty.
  if (settings_->texture) settings_->texture->dispose();
  settings_.reset();
}

void SceneParticleSystemEffect::dispose() {
  // Stops without `clear`, so a texture taken from FarmAssetsManager is not disposed along with
  // the effect.
  startdown();
  settings_.reset();
  IDynamicEffect::dispose();
}

SceneHotEffect::SceneHotEffect(Point emitter)
    : SceneParticleSystemEffect({"fire", fireConfig(), FarmAssetsManager::getTexture("Eff.Fire"), emitter}) {}

HiveStarEffect::HiveStarEffect(Point emitter)
    : SceneParticleSystemEffect({"stars", starsConfig(), FarmAssetsManager::getTexture("hive.star"), emitter}) {}

void HiveStarEffect::play() {
  if (particle_) particle_->start();
}

// The system stays in place, so play() can start it again.
void HiveStarEffect::stop() {
  if (particle_) particle_->stop();
}

}  // namespace tillora
