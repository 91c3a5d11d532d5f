/*
 * A repeating timer drives the picture: each turn() rotates it and tweens it towards full opacity,
 * while stop() replaces this with a tween to zero that ends in removal.
 */
#include "game/mobile/Spinner.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kTurnInterval = 50;
// About -12.57 degrees every 50 ms, or some 251 degrees a second.
constexpr double kDegreesPerTurn = -4 * kPi;
constexpr double kFadeSeconds = 1;

}  // namespace

Spinner::Spinner(std::string_view symbol, double scale) : BitmapSprite(art::create(symbol), scale, true, true) {}

void Spinner::start() {
  killTweensOf(this);
  setAlpha(0);
  clearTimer(timer_);
  timer_ = setInterval(this, kTurnInterval, &Spinner::turn);
}

void Spinner::stop() {
  // The timer goes first, as another turn() would fade the picture in again.
  clearTimer(timer_);
  killTweensOf(this);
  tween(this, kFadeSeconds).alpha(0).onComplete([this] {
    removeFromParent();
    stage().gpuStage().setTouchable(true);
  });
}

void Spinner::turn() {
  if (!parent()) return clearTimer(timer_);
  tween(this, kFadeSeconds).alpha(1);
  // fmod keeps the sign, so the angle stays between -360 and 0 when it starts there.
  setRotationDegrees(std::fmod(rotationDegrees() + kDegreesPerTurn, 360));
}

}  // namespace tillora
