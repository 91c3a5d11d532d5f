// The busiest farm, frame by frame: at rest, and while its windows open.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchGame.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/Frames.h"
#include "bench/GlTap.h"
#include "runtime/render/Renderer.h"
#include "server/Farm.h"

namespace tillora::bench {
namespace {

constexpr int kFrames = 300;

void plantEveryPlot(const server::Player& player) {
  server::Farm farm(player);
  for (server::Plot& plot : farm.plots()) {
    if (plot.cropId != 0) continue;
    plot.cropId = farm.plot(0).cropId;
    farm.beginPhase(plot, server::kRegrowingPhase);
  }
  farm.save();
}

// The veteran's farm with the friend bar open.
void farmFrames(benchmark::State& state) {
  BenchGame game;
  game.withVeteran(plantEveryPlot);
  game.reachFarm();
  game.play("include common/friend-bar.journey");
  for (auto _ : state) measureFrames(game, "farm", kFrames, {.drawCalls = 30, .cpu = 2, .replay = 1.25});
  game.play("shot farm");
}
BENCHMARK(farmFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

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
