// Doing the same thing over and over must leave no more behind than doing it once.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/Figures.h"
#include "tools/play/Level.h"

namespace tillora::bench {
namespace {

constexpr double kBytesPerKilobyte = 1000;

// The journey does the thing `perRound` times and ends where it began. A crop that ripened on the farm during the
// rounds would bring its bigger picture and its harvest mark, so the farmer's crops are ripe from the start.
// `start` leads on from the farm; `eachRound` runs before every round.
void level(benchmark::State& state, const std::string& things, const std::string& journey, int perRound,
           const std::string& start = "include common/first-switch.journey", void (*eachRound)(BenchGame&) = nullptr) {
  BenchGame game;
  game.ripenCrops("farmer");
  game.play("include common/farm.journey\n" + start);
  const std::string round = "include common/" + journey;
  if (eachRound) eachRound(game);
  game.play(round);
  const play::Level first = play::restingLevel();
  for (auto _ : state) {
    if (eachRound) eachRound(game);
    game.play(round);
  }
  const play::Level last = play::restingLevel();

  const std::string name = std::to_string(state.iterations() * perRound) + " " + things;
  report(name + ": live objects after the first round", first.objects);
  reportAtMost(name + ": more live objects at the end", last.objects - first.objects, 0);
  report(name + ": texture kB after the first round", first.textureBytes / kBytesPerKilobyte);
  reportAtMost(name + ": more texture kB at the end", (last.textureBytes - first.textureBytes) / kBytesPerKilobyte, 0);
}
BENCHMARK_CAPTURE(level, visits, "friend visits", "round-of-visits.journey", 4)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level, windows, "window openings", "round-of-windows.journey", 5)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level, trips, "trips to the mine and back", "round-of-trips.journey", 1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level, places, "family window openings", "round-of-places.journey", 1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level, wheel, "wheel openings", "round-of-wheel.journey", 1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level, accounts, "account switches", "round-of-accounts.journey", 2)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level, seaRounds, "sea rounds", "round-of-sea-rounds.journey", 1, "include common/sea-joined.journey",
                  [](BenchGame& game) { game.fillSeaStamina("farmer"); })
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
