#include "runtime/core/TimerQueue.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// A timer that repeats, or is started by another, waits at least this long, so that time always moves on.
constexpr double kShortestRepeat = 1;

double atLeast(double least, double delay) { return delay > least ? delay : least; }

}  // namespace

TimerQueue& TimerQueue::instance() {
  static TimerQueue queue;
  return queue;
}

void TimerQueue::add(Timer& timer) {
  schedule({&timer, timer.owner_.lock()}, loop().now() + atLeast(ticking_ ? kShortestRepeat : 0, timer.delay_));
}

void TimerQueue::remove(Timer& timer) { entries_.erase({timer.due_, std::exchange(timer.ticket_, 0)}); }

void TimerQueue::stopAllOf(const Object* owner) {
  for (auto next = entries_.begin(); next != entries_.end();) {
    const Entry& entry = (next++)->second;
    if (entry.owner.get() == owner) remove(*entry.timer);
  }
}

bool TimerQueue::clear() {
  const bool any = !entries_.empty();
  while (!entries_.empty()) remove(*entries_.begin()->second.timer);
  return any;
}

double TimerQueue::nextDue() const { return entries_.empty() ? kInfinity : entries_.begin()->first.first; }

bool TimerQueue::tickUntil(double time) {
  const bool any = nextDue() <= time;
  const bool wasTicking = std::exchange(ticking_, true);
  while (nextDue() <= time) {
    const Entry entry = std::move(entries_.extract(entries_.begin()).mapped());
    // A timer keeps its beat, but does not make up for ticks that it missed.
    const double period = atLeast(kShortestRepeat, entry.timer->delay_);
    const double onBeat = entry.timer->due_ + period;
    schedule(entry, onBeat > time ? onBeat : time + period);
    entry.timer->tick();
  }
  ticking_ = wasTicking;
  return any;
}

void TimerQueue::schedule(Entry entry, double due) {
  entry.timer->due_ = due;
  entry.timer->ticket_ = ++lastTicket_;
  entries_.emplace(std::pair(due, lastTicket_), std::move(entry));
}

}  // namespace tillora
