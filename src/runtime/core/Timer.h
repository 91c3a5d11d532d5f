// Timers. While one runs, the loop keeps it and its owner alive, so an owner's dispose() must stop those that repeat.
//
//   countdown_ = setInterval(this, 1000, &HiveView::onSecond);
//   clearTimer(countdown_);
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

namespace tillora {

class Timer final : public EventDispatcher {
 public:
  // Raised at every tick, and after the last of a counted timer.
  static constexpr EventType TIMER = "timer";
  static constexpr EventType TIMER_COMPLETE = "timerComplete";

  // Starts stopped. A `repeatCount` of 0 means for ever. The owner may be nullptr.
  Timer(const Object* owner, double delay, int repeatCount = 0);

  void start();
  void stop();
  // Stops, and counts from 0 again.
  void reset();
  bool running() const { return ticket_ != 0; }

  double delay() const { return delay_; }
  // A running timer begins its wait anew.
  void setDelay(double milliseconds);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count) { repeatCount_ = count; }
  int currentCount() const { return currentCount_; }

 private:
  friend class TimerQueue;

  void tick();

  Weak<const Object> owner_;
  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  double due_ = 0;
  uint64_t ticket_ = 0;  // Its place among timers that are due together; 0 while stopped.
};

template <class Owner, class Handler>
Ref<Timer> setInterval(Owner* owner, double milliseconds, Handler handler, int repeatCount = 0) {
  auto timer = make<Timer>(owner, milliseconds, repeatCount);
  timer->addEventListener(Timer::TIMER, owner, std::move(handler));
  timer->start();
  return timer;
}

template <class Owner, class Handler>
Ref<Timer> setTimeout(Owner* owner, double milliseconds, Handler handler) {
  return setInterval(owner, milliseconds, std::move(handler), 1);
}

// For code that is no Object.
Ref<Timer> setTimeout(double milliseconds, Callback<> action);

// Stops the timer, if there is one, and empties the reference.
void clearTimer(Ref<Timer>& timer);
void stopTimers(const Object* owner);

}  // namespace tillora
