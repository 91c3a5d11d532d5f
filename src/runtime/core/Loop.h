// The one loop and the one clock. Each turn polls the sources, runs what was posted and the timers that are due, plays
// a frame when it is time for one, and then frees discarded objects.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

namespace tillora {

// Something outside the program that the loop serves: the window, transfers, sockets, sound.
class LoopSource {
 public:
  virtual ~LoopSource() = default;
  // Delivers whatever has happened, without blocking.
  virtual void poll() = 0;
  // Moves its operations along, delivering nothing, without blocking. The loop calls it at every step of settling
  // too, so that peers whose patience runs by the real clock are not kept waiting while handlers and background work
  // go first.
  virtual void drive() {}
  // How many operations are under way that will end by themselves. The virtual clock waits for them.
  virtual int outstanding() const { return 0; }
};

class Loop final : public EventDispatcher {
 public:
  // A frame raises these in order, each with the seconds since the last frame as data: ANIMATE (tweens, timelines and
  // the animation clock), Event::ENTER_FRAME, VALIDATE (controls lay themselves out) and RENDER.
  static constexpr EventType ANIMATE = "animate";
  static constexpr EventType VALIDATE = "validate";
  static constexpr EventType RENDER = "render";

  // With a value, the clock is virtual and the calendar starts there.
  explicit Loop(std::optional<double> virtualTime);
  ~Loop() override;

  // Milliseconds since the run began, and since 1970.
  double now() const;
  double wallTime() const;
  bool isVirtual() const;

  double frameRate() const;
  void setFrameRate(double framesPerSecond);

  // Runs `action` in a later turn, in order.
  void post(Callback<> action);
  // Runs `work` on a worker thread, then `done` on the loop. The work must not touch any Object or Ref.
  void runInBackground(Callback<> work, Callback<> done);

  // A source must stay alive until it is removed.
  void addSource(LoopSource& source);
  void removeSource(LoopSource& source);

  // Real clock: turns, sleeping in between, until quit().
  void run();
  void quit();
  bool hasQuit() const;

  // Virtual clock: lets time pass, stopping at every timer and frame, and settling at each stop.
  void advance(double milliseconds);
  // Virtual clock: turns, without time passing, until nothing is posted, in the background or outstanding. Throws
  // when that does not come about within a real minute.
  void settle();
  // Tells settle() how many outstanding operations the other side is holding on purpose.
  void setStalledCount(std::function<int()> count);
  // For a source that has results while `running` more are to come: settle() wants them all at once, so that they can
  // be delivered in the order they were asked for, whichever came first.
  bool wantsResultsHeld(int running) const;
  // Turns, without virtual time passing, until `done` says so. Gives up, answering false, after some real seconds.
  bool serveUntil(const std::function<bool()>& done);
  // Sets the device's calendar clock forward; timers do not notice.
  void shiftWallTime(double milliseconds);

 private:
  friend class Run;
  struct State;

  // Answers whether there was anything to drop.
  bool dropPending();

  std::unique_ptr<State> state_;
};

Loop& loop();

}  // namespace tillora
