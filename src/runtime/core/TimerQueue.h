// The running timers of a run, in the order they fall due. It keeps each of them, and its owner, alive.
#pragma once

#include <map>
#include <utility>

#include "runtime/core/Timer.h"

namespace tillora {

class TimerQueue {
 public:
  static TimerQueue& instance();

  void add(Timer& timer);
  void remove(Timer& timer);
  void stopAllOf(const Object* owner);
  // Answers whether any timer was running.
  bool clear();

  // On the loop's clock; infinity when no timer runs.
  double nextDue() const;
  // Ticks the timers that are due, each once, and says whether there were any.
  bool tickUntil(double time);

 private:
  struct Entry {
    Ref<Timer> timer;
    Ref<const Object> owner;
  };

  void schedule(Entry entry, double due);

  std::map<std::pair<double, uint64_t>, Entry> entries_;
  uint64_t lastTicket_ = 0;
  bool ticking_ = false;
};

}  // namespace tillora
