/*
 * Steers a particle emitter towards a moving target and, on arrival, replaces the particle system
 * with a second one for the burst. show() starts the flight, after which the owner has to call
 * update() for each frame; it handles flight, arrival and the loss of the target. moving_ and
 * burstStarted_ change once each and never go back, so one object serves for one flight. The end
 * is announced from onBurstComplete().
 */
#include "game/modules/mainscene/sea/effects/GemSkillEff.h"

#include <cmath>

#include "game/app/Consts.h"
#include "game/modules/mainscene/sea/game/SeaOnlyID.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/particles/ParticleSystem.h"

namespace tillora {
namespace {

constexpr double kBurstSeconds = 0.3;
constexpr double kArrival = 50;  // Times the screen scale.

struct Colors {
  int type;
  gpu::ParticleColor start, finish;
};

// Looked up by effType in paint(). A type without a row keeps the colours of flight() or burst().
constexpr Colors kColors[] = {
    {4, {1, 0.6, 0, 0.6}, {1, 1, 0.2, 0.6}},      {6, {0, 0.8, 0, 0.6}, {0, 0.8, 0.2, 0.6}},
    {7, {0, 0, 0.8, 0.6}, {0, 0.2, 0.6, 0.6}},    {8, {0.2, 0.8, 1, 0.6}, {1, 1, 1, 0.6}},
    {13, {0.4, 0, 0.6, 0.6}, {1, 0.6, 0.8, 0.6}}, {14, {0.8, 1, 0, 0.6}, {0, 1, 0.8, 0.6}},
};

// Sizes, speeds and the particle count grow with the screen scale; times and angles do not.
gpu::EmitterConfig flight(double s) {
  gpu::EmitterConfig config;
  config.maxParticles = toInt(30 * s);
  config.lifeSpan = {0.5, 0};
  config.startSize = {60 * s, 35 * s};
  config.finishSize = {35 * s, 0};
  config.angle = {90, 0};
  config.rotationStart = {0, 3};
  config.rotationEnd = {0, 3};
  config.speed = {2 * s, 10 * s};
  config.sourcePositionVariance = {4 * s, 0};
  config.startColor = {0, 1, 0.6, 0.61};
  config.finishColor = {0.2, 0.8, 1, 0};
  return config;
}

gpu::EmitterConfig burst(double s) {
  gpu::EmitterConfig config;
  config.maxParticles = toInt(100 * s);
  config.lifeSpan = {1, 0};
  config.startSize = {40 * s, 30 * s};
  config.finishSize = {40 * s, 20 * s};
  config.angle = {0, 360};
  config.rotationStart = {0, 360};
  config.rotationEnd = {0, 360};
  config.speed = {60 * s, 60 * s};
  config.startColor = {0, 0, 0.8, 0.61};
  config.finishColor = {0, 0.2, 0.6, 0};
  return config;
}

}  // namespace

GemSkillEff::GemSkillEff(std::string_view textureName)
    : SeaBaseEffect(textureName, flight(Consts::GLINT_SCREEN_SCALE)),
      onlyID(nextSeaOnlyID()),
      burst_(burst(Consts::GLINT_SCREEN_SCALE)) {}

// A second call during the flight would otherwise start another system.
void GemSkillEff::show() {
  if (particle_) return;
  SeaBaseEffect::show();
}

// Writes into the running system's own config, so an effType set after construction still takes
// effect at the next update().
void GemSkillEff::paint(gpu::ParticleSystem& system) const {
  if (effType <= 0) return;
  for (const Colors& colors : kColors) {
    if (colors.type != effType) continue;
    system.config.startColor = colors.start;
    system.config.finishColor = colors.finish;
  }
}

std::optional<Point> GemSkillEff::particleGlobalPoint() const {
  if (!particle_) return std::nullopt;
  return particle_->localToGlobal(particle_->emitter);
}

// The comet keeps to the bearing from the gem to where the target is now, not from where the comet is, so a fish that
// swims aside can be passed by.
void GemSkillEff::update() {
  if (!settings()) return;
  // The target is held weakly and may vanish in mid-flight. Its parent is needed too, to convert
  // its position to stage coordinates.
  const Ref<DisplayObject> aim = target.lock();
  if (particle_ && aim && aim->parent() && aim->isOnStage()) {
    if (moving_) {
      const Point bearing = aim->position() - slotPoint;
      const double angle = std::atan2(bearing.y, bearing.x);
      particle_->config.angle = {particleTurnRotation, 0};
      // A step of `speed` along the bearing: from a gem at (0, 0) to a target at (30, 40), a speed
      // of 8 moves the emitter by (4.8, 6.4).
      particle_->emitter = particle_->emitter + Point(std::cos(angle), std::sin(angle)) * speed;
      particle_->config.sourcePositionVariance = {4.0 * level, 0};
    }
    paint(*particle_);
    // Target and emitter live in different containers, so the distance is taken in stage
    // coordinates. At a screen scale of 2 the comet arrives within 100.
    const Point at = aim->parent()->localToGlobal(aim->position());
    const Point emitter = particle_->localToGlobal(particle_->emitter);
    if ((at - emitter).length() < kArrival * scale_) {
      moving_ = false;
      // Later frames of the burst come through here as well; without the flag each would start the
      // burst again.
      if (!burstStarted_) {
        burstStarted_ = true;
        particle_->stop();
        // particle_ changes from the flight's system to the burst's, so the painting above goes on
        // with the new one.
        std::exchange(particle_, nullptr)->removeFromParent(true);
        particle_ = addChild(make<gpu::ParticleSystem>(burst_, settings()->texture));
        paint(*particle_);
        particle_->emitter = globalToLocal(aim->position());
        particle_->addEventListener(Event::COMPLETE, this, &GemSkillEff::onBurstComplete);
        gpu::animationClock().add(particle_.get());
        // Emits for 0.3 seconds. The particles live for one second, so COMPLETE follows after
        // about 1.3.
        particle_->start(kBurstSeconds);
      }
    }
    return;
  }
  if (particle_) {
    startdown(true);
    removeChildren(true);
  }
}

// Shuts the system down before the event, since a listener may remove and dispose this effect in
// response.
void GemSkillEff::onBurstComplete() {
  startdown(true);
  dispatch(REMOVE_GEM_SKILL_EFF, onlyID, true);
}

void GemSkillEff::dispose() {
  startdown(true);
  SeaBaseEffect::dispose();
}

}  // namespace tillora
