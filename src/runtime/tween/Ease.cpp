/*
 * Maps the passed share of a tween's time to the share of its way, by the curve that `applyEase`
 * picks. The Out curves of Expo and Back are their In curves turned about the middle.
 */
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// Dips below 0 first: at 0.5 it gives about -0.088.
double backIn(double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
double expoIn(double t) { return std::exp2(10 * (t - 1)); }

// A fall and three rebounds, each a quarter as high as the one before. Time is in units of the fall.
double bounceOut(double t) {
  const double time = t * 2.75;
  const auto arc = [time](double peakTime, double peak) { return peak + (time - peakTime) * (time - peakTime); };
  if (time < 1) return arc(0, 0);
  if (time < 2) return arc(1.5, 0.75);
  if (time < 2.5) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

}  // namespace

double applyEase(Ease ease, double t) {
  // The negated test also catches NaN. Pinning both ends matters because some curves miss them:
  // `expoIn(0)` is about 0.001.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::ExpoIn: return expoIn(t);
    case Ease::ExpoOut: return 1 - expoIn(1 - t);
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return 1 - backIn(1 - t);
    // Overshoots and settles: at 0.15, half a period, it gives about 1.35.
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kElasticPeriod);
    case Ease::BounceOut: return bounceOut(t);
  }
  return t;
}

}  // namespace tillora
