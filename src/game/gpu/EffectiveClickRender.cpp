/*
 * Sorts presses by how long they last and how far they move. The start of a touch stores its time
 * and place and adds a frame listener, which reports a long press once 2000 ms have passed. The
 * release removes that listener and reports a tap if the finger stayed near and was quick.
 */
#include "game/gpu/EffectiveClickRender.h"

#include "runtime/core/Loop.h"

namespace tillora {
namespace {

constexpr double kTapMilliseconds = 800;
constexpr double kTapDistance = 25;  // On each axis.
constexpr double kLongPressMilliseconds = 2000;

}  // namespace

EffectiveClickRender::EffectiveClickRender() {
  addEventListener(TouchEvent::TOUCH, this, &EffectiveClickRender::trackTouch);
}

void EffectiveClickRender::trackTouch(TouchEvent& touch) {
  if (touch.began()) {
    press_ = Press{loop().now(), touch.position};
    addEventListener(Event::ENTER_FRAME, this, &EffectiveClickRender::loopHandler);
  } else if (touch.ended() && press_) {
    removeEventListener(Event::ENTER_FRAME, this, &EffectiveClickRender::loopHandler);
    // Empties `press_` before a handler runs, so a second release without a new start is ignored.
    const Press press = *std::exchange(press_, std::nullopt);
    const Point moved = touch.position - press.position;
    const bool still = std::abs(moved.x) < kTapDistance && std::abs(moved.y) < kTapDistance;
    // A still press of 1000 ms is too long for a tap and too short for a long press, so it reports
    // nothing.
    if (still && loop().now() - press.time < kTapMilliseconds) touchMeBaby(touch);
  }
}

void EffectiveClickRender::touchMeBaby(const TouchEvent&) { touchRendererHandler(); }

void EffectiveClickRender::touchRendererHandler(EventType kind) {
  dispatchEvent(EffectiveClickEvent(EffectiveClickEvent::CLICK, false, kind));
}

void EffectiveClickRender::loopHandler(Event&) {
  // A sprite that leaves the stage under the finger never hears the release.
  if (!isOnStage()) {
    removeEventListener(Event::ENTER_FRAME, this, &EffectiveClickRender::loopHandler);
    press_.reset();
  } else if (press_ && loop().now() - press_->time > kLongPressMilliseconds) {
    touchRendererHandler(EffectiveClickEvent::TOUCH_LONG);
  }
}

}  // namespace tillora
