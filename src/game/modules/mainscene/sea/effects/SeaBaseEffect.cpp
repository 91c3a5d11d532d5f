/*
 * Gives the sea's particle effects a common base that can run one particle system or several. An
 * effect with one uses createSystem() and particle_, as PaoPaoEffect does; one with several calls
 * addEmitter() for each, as FullSlowEff and FullFreezeEff do, and these are kept in particles_.
 * startdown() ends both kinds. The settings are fixed at construction, and nothing is seen until
 * show().
 */
#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"

#include "game/app/Consts.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/particles/ParticleSystem.h"

namespace tillora {
namespace {

// y grows downwards, so 270 degrees sends the bubbles up.
gpu::EmitterConfig bubbles(double s) {
  gpu::EmitterConfig config;
  config.maxParticles = 10;
  config.lifeSpan = {30 * s, 0.2};
  config.startSize = {72 * s, 20 * s};
  config.finishSize = {72 * s, 20 * s};
  config.angle = {270, 4};
  config.speed = {80 * s, 40 * s};
  config.sourcePositionVariance = {StageInstance::width * s, 0};
  config.startColor = {1, 1, 1, 0.6};
  config.finishColor = {1, 1, 1, 0};
  return config;
}

// The drops fall at 90 degrees and gain speed: 80 * s at the start is 280 * s a second later.
gpu::EmitterConfig drops(double s) {
  gpu::EmitterConfig config;
  config.maxParticles = 131;
  config.lifeSpan = {2.3, 10};
  config.startSize = {8 * s, 4 * s};
  config.finishSize = {8 * s, 4 * s};
  config.angle = {90, 0};
  config.speed = {80 * s, 10 * s};
  config.gravity = {0, 200 * s};
  // Spreads the drops half the stage's height up and down. FullSlowEff puts the systems at
  // mid-height, so together they cover the full height.
  config.sourcePositionVariance = {200, StageInstance::height / 2};
  config.startColor = {1, 1, 1, 0.6};
  config.finishColor = {1, 1, 1, 0};
  return config;
}

gpu::EmitterConfig frost(double s) {
  gpu::EmitterConfig config;
  config.maxParticles = 131;
  config.lifeSpan = {1.5, 1};
  config.startSize = {10 * s, 60 * s};
  config.finishSize = {20 * s, 80 * s};
  config.angle = {360, 360};
  config.speed = {200 * s, 50 * s};
  config.rotationStart = {0, 90};
  config.rotationEnd = {0, 90};
  config.sourcePositionVariance = Point(100, 100) * s;
  config.startColor = {0.8, 1, 0, 0.6};
  config.finishColor = {0, 1, 0.8, 0};
  return config;
}

// Calls the settings function when an effect is constructed, so the screen scale and the stage
// size are read then and not at program start. A later change of the stage does not reach an
// existing effect.
gpu::EmitterConfig scaled(gpu::EmitterConfig (*make)(double)) { return make(Consts::GLINT_SCREEN_SCALE); }

}  // namespace

SeaBaseEffect::SeaBaseEffect(std::string_view textureName, gpu::EmitterConfig config)
    : SceneParticleSystemEffect({.name = std::string(textureName),
                                 .config = std::move(config),
                                 .texture = FarmAssetsManager::getBatchTexture(textureName)->texture()}),
      scale_(Consts::GLINT_SCREEN_SCALE) {}

// Returns null when there is no texture to draw with, so callers must check. The system is entered
// in particles_, where startdown() finds it, and on the clock, which advances it.
Ref<gpu::ParticleSystem> SeaBaseEffect::addEmitter() {
  if (!settings() || !settings()->texture) return nullptr;
  auto system = addChild(make<gpu::ParticleSystem>(settings()->config, settings()->texture));
  particles_.push_back(system);
  gpu::animationClock().add(system.get());
  system->start();
  return system;
}

// The list is swapped for an empty one before the loop, so a repeated call finds nothing to stop
// twice.
void SeaBaseEffect::startdown(bool clear) {
  for (const auto& system : std::exchange(particles_, {})) {
    system->stop(clear);
    system->removeFromParent(true);
  }
  SceneParticleSystemEffect::startdown(clear);
}

void SeaBaseEffect::dispose() {
  particles_.clear();
  SceneParticleSystemEffect::dispose();
}

PaoPaoEffect::PaoPaoEffect(std::string_view textureName) : SeaBaseEffect(textureName, scaled(bubbles)) {}

void PaoPaoEffect::show() {
  createSystem();
  if (!particle_) return;
  // The source lies below the lower edge, at 700 for a height of 600 and a scale of 1, so the
  // bubbles drift into view instead of appearing in it.
  particle_->emitter = {0, StageInstance::height + 100 * scale_};
  particle_->start();
}

FullSlowEff::FullSlowEff(std::string_view textureName) : SeaBaseEffect(textureName, scaled(drops)) {}

void FullSlowEff::show() {
  particles_.clear();
  // One system at each side. The right one is moved in by its own width: on a stage 800 wide, a
  // system of 200 starts at 600.
  for (const bool right : {false, true}) {
    const auto system = addEmitter();
    // Without a texture the second system would fail too.
    if (!system) return;
    system->setPosition(right ? StageInstance::width - system->width() : 0, StageInstance::height / 2);
  }
}

FullFreezeEff::FullFreezeEff(std::string_view textureName) : SeaBaseEffect(textureName, scaled(frost)) {}

void FullFreezeEff::show() {
  particles_.clear();
  const double w = StageInstance::width, h = StageInstance::height;
  // One system in each corner. frost() spreads its source around that point and throws particles
  // in all directions, so part of them drift in over the edges.
  for (const Point corner : {Point(0, 0), Point(w, 0), Point(0, h), Point(w, h)}) {
    const auto system = addEmitter();
    if (!system) return;
    system->setPosition(corner.x, corner.y);
  }
}

}  // namespace tillora
