// The places away from the farm: the mine at work, the trip there and back, and the wheel's spin.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "bench/BenchGame.h"
#include "bench/Figures.h"
#include "bench/Frames.h"
#include "bench/SeaRound.h"

namespace tillora::bench {
namespace {

constexpr int kFrames = 300;
// Long enough for the cover, the scene's fixed waits and its art.
constexpr char kTripTime[] = "wait 8000";

void mineFrames(benchmark::State& state) {
  BenchGame game;
  game.busyMine();
  game.reachFarm();
  game.play("tap mineEntrance\nuntil mineView 30000\nuntil workingVisual6\nwait 3000");
  for (auto _ : state) measureFrames(game, "mine", kFrames, {.drawCalls = 30, .cpu = 2, .replay = 1.10});
  game.play("shot mine");
}
BENCHMARK(mineFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

double cpuSeconds(const std::vector<FrameTime>& frames) {
  const std::vector<double> own = column(frames, &FrameTime::ownCpu);
  return std::accumulate(own.begin(), own.end(), 0.0) / 1000;
}

// Into the mine and back to the farm, twice: the second trip finds its art at hand.
void mineTrip(benchmark::State& state) {
  BenchGame game;
  game.busyMine();
  game.reachFarm();
  double in = 0, out = 0;
  size_t before = 0;
  for (auto _ : state) {
    before = game.rig().wiretap().exchanges().size();
    in = std::max(in, cpuSeconds(game.time(game.tapAt("mineEntrance") + kTripTime)));
    game.play("until mineView 30000");
    out = std::max(out, cpuSeconds(game.time(game.tapAt("mineView/backBtn") + kTripTime)));
    game.play("until uitools.buttons.view.ShopIcon 30000");
  }
  reportAtMost("entering the mine, with its fixed waits: seconds of CPU, worst", in, 1.0);
  reportAtMost("leaving the mine, with its fixed waits: seconds of CPU, worst", out, 1.0);
  reportAtMost("second trip to the mine: art and configuration downloads",
               std::ranges::count_if(game.rig().wiretap().exchanges(before), isDownload), 0);
}
BENCHMARK(mineTrip)->Iterations(2)->Unit(benchmark::kMillisecond);

// A round of the sea game once its schools swim, with the gun firing at them: a tap every sixth frame keeps several
// bullets, their sparks and hurt effects on screen.
void seaFrames(benchmark::State& state) {
  BenchGame game;
  game.play("include common/sea.journey\ntap SeaMainView/startBtn\nsent gateway:105\nuntil \"01:20\" 30000");
  std::string lines;
  for (int frame = 0; frame < 5; ++frame) lines += "wait 16.66667\n";
  for (auto _ : state) {
    measureFrames(game, "sea round", kFrames / 6, {.drawCalls = 40, .cpu = 2, .replay = 1.10}, "tap 640,300\n" + lines);
  }
  game.play("shot sea");
}
BENCHMARK(seaFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The sea at its busiest: the schools, time, event and star fish at their caps, in the gauge's kill mode with five
// bullets a shot, and then a round with four times the fish, whose own CPU may grow with the fish but no faster.
void seaCaps(benchmark::State& state) {
  constexpr double kNoTarget = std::numeric_limits<double>::infinity();
  std::string lines;
  for (int frame = 0; frame < 6; ++frame) lines += "wait 16.66667\n";
  double cpu[2] = {};
  for (auto _ : state) {
    for (const int factor : {1, 4}) {
      BenchGame game;
      SeaRound round(game);
      const std::string name = factor == 1 ? "sea at its caps" : "sea with four times the fish";
      round.showVolley(factor, factor == 1 ? "sea-caps" : "sea-caps-4x");
      // The frames fit into one kill mode, so that no other mode comes between.
      round.freshKillMode(factor);
      const FrameTargets targets = factor == 1 ? FrameTargets{.drawCalls = 40, .cpu = 2, .replay = 1.10}
                                               : FrameTargets{kNoTarget, kNoTarget, kNoTarget};
      cpu[factor == 1 ? 0 : 1] = measureFrames(game, name, kFrames / 6, targets, lines, [&] { round.hold(factor); });
      report(name + ": fish, fewest", round.fewestFish());
      report(name + ": fish, most", round.mostFish());
      report(name + ": bullets in flight, most", round.mostBullets());
      report(name + ": other modes ended", round.outsideKillMode());
    }
  }
  reportAtMost("sea with four times the fish: the game's own CPU against the caps'", cpu[1] / cpu[0], 4.5);
}
BENCHMARK(seaCaps)->Iterations(1)->Unit(benchmark::kMillisecond);

// The veteran's third day brings the wheel with a free roll; the spin is swiped as a player does.
void wheelSpin(benchmark::State& state) {
  BenchGame game;
  game.play(R"(account veteran
               clock +259200
               include common/consent.journey
               tap Policy/checkBox
               tap enterLumoBtn
               until SuperSkyWheelDialogView 30000
               until rc1/=1
               tap againBtn
               wait 1200)");
  std::vector<FrameTime> frames;
  for (auto _ : state) frames = game.time("drag 1100,200 1100,450 200\nwait 6000");
  const std::vector<double> own = column(frames, &FrameTime::ownCpu);
  reportAtMost("the wheel's spin: update and submission, ms of CPU, median", median(own), 2);
  report("the wheel's spin: update and submission, ms of CPU, worst", std::ranges::max(own));
}
BENCHMARK(wheelSpin)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
