// tillora-bench: runs the benchmarks and prints their figures beside the targets. docs/performance.md explains them.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Figures.h"

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
  int status = 0;
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    fmt::print(stderr, "tillora-bench: {}\n", error.what());
    status = 1;
  }
  tillora::bench::printFigures();
  return status;
}
