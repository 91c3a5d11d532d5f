// The settings of a particle emitter, whose particles fly off at an angle and fall under gravity. Each particle draws
// its own numbers from the given ones, plus or minus their variance. Angles are degrees, clockwise from the right.
#pragma once

#include "runtime/core/Geometry.h"

namespace tillora {

class Xml;

namespace gpu {

struct Varied {
  double value = 0;
  double variance = 0;
};

// Each from 0 to 1.
struct ParticleColor {
  double red = 0, green = 0, blue = 0, alpha = 0;
};

struct EmitterConfig {
  // From a `particleEmitterConfig` element. What is absent or no number counts as 0.
  static EmitterConfig fromXml(const Xml& element);

  int maxParticles = 0;
  Varied lifeSpan;  // In seconds.
  Varied startSize;
  Varied finishSize;
  Varied angle;
  Varied rotationStart;
  Varied rotationEnd;
  ParticleColor startColor = {1, 1, 1, 1};
  ParticleColor startColorVariance;
  ParticleColor finishColor = {1, 1, 1, 1};
  ParticleColor finishColorVariance;
  bool additive = true;
  Point sourcePositionVariance;
  Varied speed;
  Point gravity;
  Varied radialAcceleration;
  Varied tangentialAcceleration;
};

}  // namespace gpu
}  // namespace tillora
