/*
 * Drives the event loop through frames, timers, background work and the end of a run. Most tests
 * use virtual time, which moves only as far as advance tells it, so exact times can be expected;
 * the last one runs on the real clock. The Run tests build their own Run instead of using the
 * fixture, because its start and end are what they examine.
 */
#include "runtime/core/Loop.h"

#include <future>

#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LoopTest = RuntimeTest;

struct Plain : Object {};

// At 60 frames a second a frame lasts 16.67 ms, not a whole number, so rounding each one would
// drift away from 7200 frames in 120 seconds. At 0.1 a frame takes ten seconds, and 25 seconds
// hold two.
TEST_F(LoopTest, PlaysFramesAtTheFrameRate) {
  int frames = 0;
  double seconds = 0;
  loop().addEventListener(Event::ENTER_FRAME, owner(), [&](Event& frame) {
    ++frames;
    seconds += frame.data.toNumber();
  });
  for (int i = 0; i < 120; ++i) loop().advance(1000);
  EXPECT_EQ(frames, 7200);
  EXPECT_NEAR(seconds, 120, 1e-6);

  loop().setFrameRate(0.1);
  loop().advance(25'000);
  EXPECT_EQ(frames, 7202);
  loop().setFrameRate(60);
  loop().advance(1);
  EXPECT_EQ(frames, 7203) << "a higher rate does not wait for the slow frame";
  loop().shiftWallTime(5000);
  EXPECT_EQ(loop().wallTime(), kStartTime + 150'001);
}

// Timers due together fire in the order they were set, as tick and once do at 40. A new delay
// counts from the moment it is set: 20 + 70 gives late@90.
TEST_F(LoopTest, TimersFireOnTimeAndInOrder) {
  std::vector<std::string> fired;
  const auto note = [&](const char* name) {
    return [&, name] { fired.push_back(fmt::format("{}@{}", name, loop().now())); };
  };
  const auto counted = setInterval(owner(), 40, note("tick"), 2);
  counted->addEventListener(Timer::TIMER_COMPLETE, owner(), note("done"));
  setTimeout(40, note("once"));
  auto cancelled = setTimeout(50, note("never"));
  const auto delayed = setTimeout(30, note("late"));
  loop().advance(20);
  clearTimer(cancelled);
  delayed->setDelay(70);
  loop().advance(500);
  EXPECT_THAT(fired, ElementsAre("tick@40", "once@40", "tick@80", "done@80", "late@90"));
}

// The timer holds the only reference left to its owner until stopTimers. A delay of zero still
// lets time pass: one tick for each millisecond from 0 to 10 makes 11.
TEST_F(LoopTest, ARunningTimerKeepsItsOwner) {
  auto object = make<Plain>();
  const Weak<Plain> weak = object;
  int ticks = 0;
  setInterval(object.get(), 0, [&] { ++ticks; });
  object = nullptr;
  loop().advance(10);
  EXPECT_EQ(ticks, 11);
  stopTimers(weak.get());
  EXPECT_FALSE(weak);
}

TEST_F(LoopTest, BackgroundWorkEndsInTheOrderItWasAdded) {
  std::promise<void> secondHasRun;
  std::string ended;
  // Waits for the second job, so both must be able to run at once; its ending still comes first.
  loop().runInBackground([&] { secondHasRun.get_future().wait(); }, [&] { ended += 'a'; });
  loop().runInBackground([&] { secondHasRun.set_value(); }, [&] { ended += 'b'; });
  // Work that throws is reported, yet its ending is called. What that ending posts also belongs to
  // what settle waits for, without moving the clock.
  loop().runInBackground([] { throw std::runtime_error("boom"); }, [&] { loop().post([&] { ended += 'c'; }); });
  loop().post([&] { ended += 'p'; });
  loop().settle();
  EXPECT_EQ(ended, "pabc");
  EXPECT_EQ(loop().now(), 0);
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("boom")));
}

TEST_F(LoopTest, TheSameSeedGivesTheSameNumbers) {
  const double first = randomNumber();
  restart();
  EXPECT_EQ(randomNumber(), first);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(randomInt(-1, 1));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

struct Counter {
  int value = 0;
};

// Goes on using the runtime while the run is torn down.
struct Clinger : Object {
  // Each line creates something new in a run that is already ending, so clearing everything just
  // once would leave objects behind.
  ~Clinger() override {
    ++perRun<Counter>().value;
    setInterval(make<Plain>().get(), 10, [] {});
    loop().post([kept = make<Plain>()] {});
  }
};

Ref<Clinger> staticClinger;
const ResetEachRun kReset(staticClinger);

// Clingers are held in four places: per-run state, a static, a listener and the ending of
// background work. Collecting first keeps leftovers of earlier tests out of the count.
TEST(Run, LeavesNothingBehind) {
  Object::collect();
  const size_t before = Object::liveCount();
  {
    const tillora::Run run({.virtualTime = 0});
    perRun<Clinger>();
    perRun<Counter>().value = 7;
    staticClinger = make<Clinger>();
    loop().addEventListener(Event::ENTER_FRAME, &perRun<Plain>(), [kept = make<Clinger>()] {});
    loop().runInBackground([] {}, [kept = make<Clinger>()] {});
  }
  EXPECT_EQ(Object::liveCount(), before);
  const tillora::Run run({.virtualTime = 0});
  // Neither the 7 nor the increments made by the destructors may reach the next run.
  EXPECT_EQ(perRun<Counter>().value, 0);
}

TEST(Run, TheRealLoopSleepsBetweenTurns) {
  struct Polls : LoopSource {
    void poll() override { ++count; }
    int count = 0;
  } polls;
  const tillora::Run run;
  loop().setFrameRate(0.1);
  loop().addSource(polls);
  setTimeout(30, [] { loop().runInBackground([] {}, [] { loop().quit(); }); });
  loop().run();
  EXPECT_GE(loop().now(), 30);
  // Allows about one poll per 50 ms plus three; a loop that spins would poll far more often. The
  // low frame rate keeps frames from waking it.
  EXPECT_LE(polls.count, 3 + loop().now() / 50);
  loop().removeSource(polls);
}

}  // namespace
}  // namespace tillora
