/*
 * Runs a stream of particles, one step for each advanceTime(): the living move, the expired are
 * removed, new ones are born, and COMPLETE is raised once nothing is left to do. start() sets the
 * time left to emit, which emit() counts down. A particle draws its own numbers at birth and keeps
 * them, while gravity and blending are read from `config` at each step or painting, so changes to
 * those reach living particles too.
 */
#include "runtime/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Random.h"
#include "runtime/gpu/AnimationClock.h"

namespace tillora::gpu {
namespace {

// Settings come from the network, so they do not get to choose how much memory is used.
constexpr int kMostParticles = 4096;

// As randomNumber() goes from 0 to 1, the factor goes from -1 to 1: a value of 10 with a variance
// of 3 gives 7 to 13.
double vary(double value, double variance) { return value + variance * (2 * randomNumber() - 1); }
double vary(Varied number) { return vary(number.value, number.variance); }

ParticleColor vary(const ParticleColor& color, const ParticleColor& variance) {
  return {vary(color.red, variance.red), vary(color.green, variance.green), vary(color.blue, variance.blue),
          vary(color.alpha, variance.alpha)};
}

// A number that changes evenly over a particle's life.
struct Ramp {
  double start, finish;

  double at(double ratio) const { return start + (finish - start) * ratio; }
  // Variance can carry a colour past its range, such as 0.9 plus 0.3. Clamping keeps byteAt()
  // within 255, so that no channel spills into its neighbour in the packed tint.
  double shareAt(double ratio) const { return std::clamp(at(ratio), 0.0, 1.0); }
  uint32_t byteAt(double ratio) const { return toUint(shareAt(ratio) * 255 + 0.5); }
};

}  // namespace

struct ParticleSystem::Particle {
  double lifeSpan;
  Point origin;
  Point position;
  Point velocity;
  double radialAcceleration;
  double tangentialAcceleration;
  Ramp size, rotation, red, green, blue, alpha;
  double age = 0;

  bool alive() const { return age < lifeSpan; }

  void advance(double seconds, Point gravity) {
    const Point offset = position - origin;
    // The lower limit avoids a division by zero for a particle that is right at its origin, which
    // then gets no radial or tangential push.
    const Point outward = offset * (1 / std::max(offset.length(), 0.01));
    // The outward direction turned by a quarter: (1, 0) becomes (0, 1).
    const Point around(-outward.y, outward.x);
    // The new velocity already counts for this step's move: from rest, under a gravity of 100, a
    // step of 0.1 s gives a speed of 10 and a move of 1.
    velocity = velocity + (gravity + outward * radialAcceleration + around * tangentialAcceleration) * seconds;
    position = position + velocity * seconds;
    age += seconds;
  }
};

ParticleSystem::ParticleSystem(const EmitterConfig& config, Ref<Texture> texture)
    : config(config), texture_(std::move(texture)) {}

ParticleSystem::~ParticleSystem() = default;

// Replaces the time that was left, and does not add to it.
void ParticleSystem::start(double seconds) { emittingFor_ = std::max(0.0, seconds); }

void ParticleSystem::stop(bool clear) {
  // The fraction of a particle still owed is forgotten as well, so that it does not count towards
  // a later start().
  emittingFor_ = particlesOwed_ = 0;
  if (clear) particles_.clear();
}

int ParticleSystem::numParticles() const { return static_cast<int>(particles_.size()); }

void ParticleSystem::advanceTime(double seconds) {
  // An idle system leaves here, so COMPLETE is not raised again at each step, nor after stop(true)
  // has emptied it.
  if (!isEmitting() && particles_.empty()) return;
  // Moved before emit() adds any, because newborns have already been advanced by their share of
  // this step.
  for (Particle& particle : particles_) particle.advance(seconds, config.gravity);
  std::erase_if(particles_, std::not_fn(&Particle::alive));
  if (isEmitting()) emit(seconds);
  if (!isEmitting() && particles_.empty()) dispatch(Event::COMPLETE);
}

void ParticleSystem::dispose() {
  stop(true);
  animationClock().remove(this);
  DisplayObject::dispose();
}

void ParticleSystem::paintContent(Painter& painter, const PaintState& state) {
  Surface* surface = texture_ ? texture_->surface() : nullptr;
  if (!surface) return;
  // A particle's size is its width, and the height follows the texture: at 64 by 32, a size of 20
  // is drawn as 20 by 10.
  const double aspect = texture_->height() / texture_->width();
  PaintState own = state;
  if (config.additive) own.blend = BlendMode::Add;
  for (const Particle& particle : particles_) {
    // Particles are kept only while their age is below their life span, so with time running
    // forwards this never divides by 0 and stays below 1.
    const double ratio = particle.age / particle.lifeSpan;
    const double width = particle.size.at(ratio), height = width * aspect;
    const uint32_t tint =
        particle.red.byteAt(ratio) << 16 | particle.green.byteAt(ratio) << 8 | particle.blue.byteAt(ratio);
    own.alpha = state.alpha * static_cast<float>(particle.alpha.shareAt(ratio));
    // Turns the particle about its own centre before moving it into place. The other way round, it
    // would swing about the display object's origin.
    own.matrix = Matrix::rotation(particle.rotation.at(ratio))
                     .then(Matrix::translation(particle.position.x, particle.position.y))
                     .then(state.matrix);
    painter.drawSurface(own, *surface, texture_->pixelRect(), {-width / 2, -height / 2, width, height}, tint);
  }
}

// Births are spread over the time that has passed, so that the stream is even at any frame rate.
void ParticleSystem::emit(double seconds) {
  const double emitting = std::min(seconds, emittingFor_);
  // Counted down before the return below, so that emission still ends when nothing can be born. An
  // infinite time stays infinite.
  emittingFor_ -= emitting;
  const int capacity = std::clamp(config.maxParticles, 0, kMostParticles);
  // Written this way round so that NaN is turned away too.
  if (!(config.lifeSpan.value > 0)) return;
  // After a long step, births from more than a life span ago are left out, as those particles
  // would mostly be gone.
  const double window = std::min(emitting, config.lifeSpan.value);
  // With a capacity of 100, a life of 2 s and steps of 0.05 s, 2.5 are owed: 2 are born and 0.5 is
  // carried over, which makes 3 the next time.
  particlesOwed_ += capacity * (window / config.lifeSpan.value);
  const int births = toInt(particlesOwed_);
  particlesOwed_ -= births;
  // Births beyond the capacity are lost, not put off, as they have already been taken from what is
  // owed.
  for (int i = 0; i < births && numParticles() < capacity; ++i) {
    Particle particle = newParticle();
    // Gives each its age at the end of the step. If emission ended 0.06 s before the end of a 0.1
    // s step, two births get ages of 0.06 and 0.08.
    particle.advance(seconds - emitting + window * i / births, config.gravity);
    if (particle.alive()) particles_.push_back(particle);
  }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  const double angle = degreesToRadians(vary(config.angle));
  const ParticleColor first = vary(config.startColor, config.startColorVariance);
  const ParticleColor last = vary(config.finishColor, config.finishColorVariance);
  const Point spread = config.sourcePositionVariance;
  // The origin is the emitter itself and not the scattered position, so radial and tangential
  // forces centre on the emitter. Sizes are held at 0 or more, since variance could make them
  // negative.
  return {
      .lifeSpan = vary(config.lifeSpan),
      .origin = emitter,
      .position = {vary(emitter.x, spread.x), vary(emitter.y, spread.y)},
      .velocity = Point(std::cos(angle), std::sin(angle)) * vary(config.speed),
      .radialAcceleration = vary(config.radialAcceleration),
      .tangentialAcceleration = vary(config.tangentialAcceleration),
      .size = {std::max(0.0, vary(config.startSize)), std::max(0.0, vary(config.finishSize))},
      .rotation = {degreesToRadians(vary(config.rotationStart)), degreesToRadians(vary(config.rotationEnd))},
      .red = {first.red, last.red},
      .green = {first.green, last.green},
      .blue = {first.blue, last.blue},
      .alpha = {first.alpha, last.alpha},
  };
}

}  // namespace tillora::gpu
