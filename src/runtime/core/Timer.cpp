/*
 * Starts, stops and counts timers, whose due times the TimerQueue sets. A start while running or a
 * stop while stopped does nothing.
 */
#include "runtime/core/Timer.h"

#include "runtime/core/TimerQueue.h"

namespace tillora {

Timer::Timer(const Object* owner, double delay, int repeatCount)
    : owner_(owner), delay_(delay), repeatCount_(repeatCount) {}

void Timer::start() {
  if (!running()) TimerQueue::instance().add(*this);
}

void Timer::stop() {
  if (running()) TimerQueue::instance().remove(*this);
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::setDelay(double milliseconds) {
  delay_ = milliseconds;
  if (!running()) return;
  const Ref<const Object> owner = owner_.lock();  // The queue may hold the only other reference.
  stop();
  start();
}

void Timer::tick() {
  ++currentCount_;
  const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
  // The queue has scheduled the next tick already, so the last one takes it back, and does so
  // before the listeners run, so that one of them can start the timer again.
  if (last) stop();
  dispatch(TIMER);
  if (last) dispatch(TIMER_COMPLETE);
}

Ref<Timer> setTimeout(double milliseconds, Callback<> action) {
  // A bare nullptr would give the template no Owner to deduce.
  return setTimeout(static_cast<Object*>(nullptr), milliseconds, std::move(action));
}

void clearTimer(Ref<Timer>& timer) {
  if (timer) timer->stop();
  timer = nullptr;
}

void stopTimers(const Object* owner) { TimerQueue::instance().stopAllOf(owner); }

}  // namespace tillora
