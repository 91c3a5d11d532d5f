// Emits, moves and draws particles while it is on the animation clock. It has no bounds and takes no touches. It raises
// Event::COMPLETE when it has stopped emitting and its last particle has died.
#pragma once

#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Texture.h"
#include "runtime/particles/EmitterConfig.h"

namespace tillora::gpu {

class ParticleSystem final : public DisplayObject {
 public:
  ParticleSystem(const EmitterConfig& config, Ref<Texture> texture);
  ~ParticleSystem() override;

  Tree tree() const override { return Tree::Gpu; }

  // Both can be changed at any time. Particles appear around `emitter`, and do not follow it afterwards.
  EmitterConfig config;
  Point emitter;

  // Emits for that long, at the rate that keeps `maxParticles` alive.
  void start(double seconds = kInfinity);
  // With `clear` the particles go at once; without, they live their lives.
  void stop(bool clear = false);
  bool isEmitting() const { return emittingFor_ > 0; }
  int numParticles() const;

  void advanceTime(double seconds);
  DisplayObject* hitTest(Point) override { return nullptr; }
  void dispose() override;

 private:
  struct Particle;

  void paintContent(Painter& painter, const PaintState& state) override;
  void emit(double seconds);
  Particle newParticle() const;

  Ref<Texture> texture_;
  std::vector<Particle> particles_;
  double emittingFor_ = 0;
  double particlesOwed_ = 0;
};

}  // namespace tillora::gpu
