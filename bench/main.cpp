// tillora-bench: runs the benchmarks and prints their figures beside the targets. docs/performance.md explains them.
// With --draw-calls it only counts the draw calls of the scenes that have a target for them. Either way it fails when
// a scene's busiest frame takes more draw calls than its target: a count that a busy machine does not change.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/Figures.h"

namespace {

// The farm, the mine, a sea round and the sea at its caps.
constexpr char kScenes[] = "--benchmark_filter=^(farmFrames|mineFrames|seaFrames|seaCaps)/";

}  // namespace

int main(int count, char** arguments) {
  // The scenes come first, so that a filter given as well takes their place.
  std::string scenes = kScenes;
  std::vector<char*> kept = {arguments[0]};
  for (int i = 1; i < count; ++i) {
    if (std::string_view(arguments[i]) == "--draw-calls") {
      tillora::bench::countOnly();
      kept.insert(kept.begin() + 1, scenes.data());
    } else {
      kept.push_back(arguments[i]);
    }
  }
  count = static_cast<int>(kept.size());
  kept.push_back(nullptr);
  benchmark::Initialize(&count, kept.data());
  if (benchmark::ReportUnrecognizedArguments(count, kept.data())) return 1;
  int status = 0;
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    fmt::print(stderr, "tillora-bench: {}\n", error.what());
    status = 1;
  }
  tillora::bench::printFigures();
  if (tillora::bench::anyRequirementMissed()) {
    fmt::print(stderr, "tillora-bench: a scene's busiest frame takes more draw calls than its target\n");
    status = 1;
  }
  return status;
}
