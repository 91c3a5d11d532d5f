/*
 * Reads a particle emitter's XML element into an EmitterConfig. Settings indexes the child
 * elements by lower-case name, and fromXml() then looks up each setting there and takes numbers
 * from the child's attributes. Every field is set, so the defaults in EmitterConfig do not show
 * through: an absent start colour is 0 throughout, alpha included, and not opaque white.
 */
#include "runtime/particles/EmitterConfig.h"

#include <cmath>
#include <map>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"

namespace tillora::gpu {
namespace {

// OpenGL's number for the blend factor that leaves the background as it is.
constexpr double kBlendOne = 1;

// The format's own names are inconsistent in case ("particleLifeSpan", "particleLifespanVariance"), so it is ignored.
class Settings {
 public:
  explicit Settings(const Xml& element) {
    // emplace() keeps the first of several children whose names differ in case alone, or not at
    // all.
    for (const Xml& child : element.children()) byName_.emplace(toLower(child.name()), child);
  }

  double number(const std::string& name, std::string_view attribute = "value") const {
    const auto found = byName_.find(toLower(name));
    const double number = found == byName_.end() ? 0 : parseFloat(found->second.attribute(attribute));
    // Infinity and NaN count as 0 too, as they would otherwise spread through the positions and
    // sizes of the particles.
    return std::isfinite(number) ? number : 0;
  }
  // Relies on the variance being named after the value, as "speed" and "speedVariance". The radial
  // and tangential accelerations shorten that name, so fromXml() reads theirs one by one.
  Varied varied(const std::string& name) const { return {number(name), number(name + "Variance")}; }
  Point point(const std::string& name) const { return {number(name, "x"), number(name, "y")}; }
  ParticleColor color(const std::string& name) const {
    return {number(name, "red"), number(name, "green"), number(name, "blue"), number(name, "alpha")};
  }

 private:
  std::map<std::string, Xml> byName_;
};

}  // namespace

// Blending is additive when the destination factor is exactly 1. An absent factor reads as 0, and
// so turns it off.
EmitterConfig EmitterConfig::fromXml(const Xml& element) {
  const Settings settings(element);
  return {
      .maxParticles = toInt(settings.number("maxParticles")),
      .lifeSpan = settings.varied("particleLifeSpan"),
      .startSize = settings.varied("startParticleSize"),
      .finishSize = settings.varied("finishParticleSize"),
      .angle = settings.varied("angle"),
      .rotationStart = settings.varied("rotationStart"),
      .rotationEnd = settings.varied("rotationEnd"),
      .startColor = settings.color("startColor"),
      .startColorVariance = settings.color("startColorVariance"),
      .finishColor = settings.color("finishColor"),
      .finishColorVariance = settings.color("finishColorVariance"),
      .additive = settings.number("blendFuncDestination") == kBlendOne,
      .sourcePositionVariance = settings.point("sourcePositionVariance"),
      .speed = settings.varied("speed"),
      .gravity = settings.point("gravity"),
      .radialAcceleration = {settings.number("radialAcceleration"), settings.number("radialAccelVariance")},
      .tangentialAcceleration = {settings.number("tangentialAcceleration"), settings.number("tangentialAccelVariance")},
  };
}

}  // namespace tillora::gpu
