// The busiest farm, frame by frame: at rest, and while its windows open.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchGame.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/GlTap.h"
#include "runtime/render/Renderer.h"
#include "server/Farm.h"

namespace tillora::bench {
namespace {

constexpr int kFrames = 300;
constexpr char kOneFrame[] = "wait 16.66667";

void plantEveryPlot(const server::Player& player) {
  server::Farm farm(player);
  for (server::Plot& plot : farm.plots()) {
    if (plot.cropId != 0) continue;
    plot.cropId = farm.plot(0).cropId;
    farm.beginPhase(plot, server::kRegrowingPhase);
  }
  farm.save();
}

double timeReplay(const RecordedFrame& frame) {
  const double start = wallClock();
  frame.replay();
  finishFrame();
  return wallClock() - start;
}

// Each frame is followed by its replay, so that a busy machine slows the two alike.
void farmFrames(benchmark::State& state) {
  BenchGame game;
  game.withVeteran(plantEveryPlot);
  game.reachFarm();
  game.play("include common/friend-bar.journey");
  std::vector<FrameTime> frames;
  std::vector<double> replays;
  RenderStats most;
  for (auto _ : state) {
    frames.push_back(game.time(kOneFrame).at(0));
    most = {std::max(most.drawCalls, lastRenderStats().drawCalls), std::max(most.quads, lastRenderStats().quads)};
    replays.push_back(timeReplay(RecordedFrame([&] { game.time(kOneFrame); })));
  }
  game.play("shot farm");

  const std::vector<double> own = column(frames, &FrameTime::ownCpu);
  const double whole = median(column(frames, &FrameTime::wall));
  reportAtMost("farm: draw calls, most in a frame", most.drawCalls, 30);
  report("farm: quads, most in a frame", most.quads);
  reportAtMost("farm: update and submission, ms of CPU, median", median(own), 2);
  report("farm: update and submission, ms of CPU, worst", std::ranges::max(own));
  report("farm: whole frame, ms", whole);
  reportAtMost("farm: whole frame / bare replay of its draws", whole / median(replays), 1.25);
}
BENCHMARK(farmFrames)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The first opening after an install is the dearest: nothing has been fetched, decoded or drawn yet. The virtual
// clock waits for downloads, so their work falls into one frame; LaunchBenchmark.cpp has the frames of the real clock.
void opening(benchmark::State& state, const std::string& name, const std::vector<std::string>& taps,
             const std::string& shows) {
  BenchGame game;
  game.clearPlot(3);
  game.reachFarm();
  double worst = 0;
  for (auto _ : state) {
    for (const std::string& target : taps) {
      const std::vector<FrameTime> frames = game.time(game.tapAt(target) + "wait 1500");
      worst = std::max(worst, std::ranges::max(column(frames, &FrameTime::ownCpu)));
    }
  }
  game.play("until " + shows + " 0");
  report("opening the " + name + ", all downloads in one frame: ms of CPU", worst);
}
BENCHMARK_CAPTURE(opening, shop, "shop", {"uitools.buttons.view.ShopIcon", "ShopBmdClass"}, "ShopView")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opening, warehouse, "warehouse", {"uitools.buttons.view.DepotIcon"}, "sellAllBtn")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opening, bag, "bag", {"plot3", "黄土地"}, "bag/白萝卜")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
