#include "runtime/core/Loop.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/TimerQueue.h"
#include "runtime/core/WorkerPool.h"

namespace tillora {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kLowestFrameRate = 0.01, kHighestFrameRate = 1000;
// Sixty sixtieths of a second must count as a second, whatever rounding made of them.
constexpr double kTimeTolerance = 1e-5;

// How long the loop may go without polling its sources: while they are idle, while they have operations under way, and
// while a test waits for those.
constexpr Milliseconds kIdlePoll{50}, kBusyPoll{3}, kTestPoll{0.2};
constexpr Milliseconds kSettleLimit{60'000}, kServeLimit{60'000};

class Stopwatch {
 public:
  Milliseconds elapsed() const { return std::chrono::steady_clock::now() - start_; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Gives a variable a value until the end of the scope.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value) : variable_(variable), outer_(std::exchange(variable, value)) {}
  ~ScopedValue() { variable_ = outer_; }

 private:
  T& variable_;
  T outer_;
};

}  // namespace

struct Loop::State {
  Loop& loop;
  std::optional<double> virtualStart;
  double virtualNow = 0;
  double wallShift = 0;
  Stopwatch sinceStart;

  double frameRate = 60;
  double lastFrame = 0;
  double nextFrame = 1000 / frameRate;

  std::vector<LoopSource*> sources;
  std::deque<Callback<>> posted;
  TimerQueue& timers = TimerQueue::instance();
  WorkerPool workers;
  std::function<int()> stalledCount;

  bool inTurn = false;
  bool settling = false;
  bool hasQuit = false;

  // Runs one step of the loop, and then frees discarded objects unless a handler further out may still be using them.
  template <class Step>
  void asTurn(Step step) {
    {
      const ScopedValue entered(inTurn, true);
      step();
    }
    if (!inTurn) Object::collect();
  }

  void turn() {
    asTurn([this] {
      pollSources();
      while (workers.deliverOldest()) continue;
      runPostedAndDue();
      playFrameIfDue();
    });
  }

  // By index, because a source may come or go while another is polled.
  void pollSources() {
    for (size_t i = 0; i < sources.size(); ++i) guarded("loop source", [&] { sources[i]->poll(); });
  }

  void runPostedAndDue() {
    for (size_t count = posted.size(); count > 0 && !posted.empty(); --count) {
      const Callback<> action = std::move(posted.front());
      posted.pop_front();
      guarded("posted action", action);
    }
    timers.tickUntil(loop.now() + kTimeTolerance);
  }

  void playFrameIfDue() {
    const double now = loop.now();
    if (nextFrame > now + kTimeTolerance) return;
    const double seconds = (now - std::exchange(lastFrame, now)) / 1000;
    const double onBeat = nextFrame + 1000 / frameRate;
    nextFrame = onBeat > now ? onBeat : now + (virtualStart ? 1000 / frameRate : 0);
    for (const EventType phase : {ANIMATE, Event::ENTER_FRAME, VALIDATE, RENDER}) loop.dispatch(phase, seconds);
  }

  bool hasWorkAtHand() const { return !posted.empty() || timers.nextDue() <= loop.now() + kTimeTolerance; }
  double nextStop() const { return std::min(nextFrame, timers.nextDue()); }

  int outstanding() const {
    int count = 0;
    for (const LoopSource* source : sources) count += source->outstanding();
    return count;
  }

  bool mustWaitFor(int running) const { return running > 0 && running > (stalledCount ? stalledCount() : 0); }

  // What is at hand goes first, then background work, then the sources, so that the order in which handlers run does
  // not depend on how fast threads and peers are; meanwhile the sources are driven, so that the peers' side does not
  // depend on how long the loop is busy. Answers whether anything is left.
  bool settleOneStep() {
    for (size_t i = 0; i < sources.size(); ++i) guarded("loop source", [&] { sources[i]->drive(); });
    if (hasWorkAtHand()) {
      asTurn([this] { runPostedAndDue(); });
    } else if (!workers.empty()) {
      workers.wait(kIdlePoll);
      asTurn([this] { workers.deliverOldest(); });
    } else {
      asTurn([this] { pollSources(); });
      if (hasWorkAtHand() || !workers.empty()) return true;
      if (!mustWaitFor(outstanding())) return false;
      workers.wait(kTestPoll);
    }
    return true;
  }

  void sleepUntilNeeded() {
    if (!posted.empty()) return;
    const Milliseconds pause = std::min(Milliseconds(nextStop() - loop.now()), outstanding() ? kBusyPoll : kIdlePoll);
    if (pause.count() > 0) workers.wait(pause);
  }
};

Loop::Loop(std::optional<double> virtualTime) : state_(new State{.loop = *this, .virtualStart = virtualTime}) {}
Loop::~Loop() = default;

double Loop::now() const { return isVirtual() ? state_->virtualNow : state_->sinceStart.elapsed().count(); }

double Loop::wallTime() const {
  const double time = isVirtual() ? *state_->virtualStart + now()
                                  : Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
  return std::floor(time + state_->wallShift);
}

bool Loop::isVirtual() const { return state_->virtualStart.has_value(); }
void Loop::shiftWallTime(double milliseconds) { state_->wallShift += milliseconds; }

double Loop::frameRate() const { return state_->frameRate; }

void Loop::setFrameRate(double framesPerSecond) {
  if (std::isnan(framesPerSecond) || framesPerSecond == state_->frameRate) return;
  state_->frameRate = std::clamp(framesPerSecond, kLowestFrameRate, kHighestFrameRate);
  state_->nextFrame = std::max(now(), state_->lastFrame + 1000 / state_->frameRate);
}

void Loop::post(Callback<> action) { state_->posted.push_back(std::move(action)); }
void Loop::runInBackground(Callback<> work, Callback<> done) { state_->workers.add(std::move(work), std::move(done)); }

void Loop::addSource(LoopSource& source) { state_->sources.push_back(&source); }
void Loop::removeSource(LoopSource& source) { std::erase(state_->sources, &source); }

void Loop::run() {
  if (isVirtual()) throw std::logic_error("the virtual clock moves only by advance()");
  while (!hasQuit()) {
    state_->sleepUntilNeeded();
    state_->turn();
  }
}

void Loop::quit() { state_->hasQuit = true; }
bool Loop::hasQuit() const { return state_->hasQuit; }

void Loop::advance(double milliseconds) {
  if (!isVirtual()) throw std::logic_error("the real clock cannot be advanced");
  State& state = *state_;
  const double end = now() + std::max(0.0, milliseconds);
  settle();
  while (state.nextStop() <= end + kTimeTolerance) {
    state.virtualNow = std::max(now(), std::min(state.nextStop(), end));
    if (state.hasWorkAtHand()) settle();
    state.asTurn([&] { state.playFrameIfDue(); });
    settle();
  }
  state.virtualNow = std::max(now(), end);
}

void Loop::settle() {
  const ScopedValue settling(state_->settling, true);
  const Stopwatch stopwatch;
  while (state_->settleOneStep()) {
    if (stopwatch.elapsed() > kSettleLimit) {
      throw std::runtime_error("the loop does not come to rest: a transfer hangs, or actions keep posting each other");
    }
  }
}

void Loop::setStalledCount(std::function<int()> count) { state_->stalledCount = std::move(count); }
bool Loop::wantsResultsHeld(int running) const { return state_->settling && state_->mustWaitFor(running); }

bool Loop::serveUntil(const std::function<bool()>& done) {
  const ScopedValue settling(state_->settling, false);
  const Stopwatch stopwatch;
  while (!done()) {
    if (stopwatch.elapsed() > kServeLimit) return false;
    if (!state_->hasWorkAtHand()) state_->workers.wait(kTestPoll);
    state_->turn();
  }
  return true;
}

bool Loop::dropPending() {
  removeAllEventListeners();
  Object::collect();
  const bool hadJobs = !state_->workers.empty();
  state_->workers.clear();
  const bool hadPosts = !std::exchange(state_->posted, {}).empty();
  const bool hadTimers = state_->timers.clear();
  state_->stalledCount = nullptr;
  return hadJobs || hadPosts || hadTimers;
}

}  // namespace tillora
