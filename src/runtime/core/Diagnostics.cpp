#include "runtime/core/Diagnostics.h"

#include <fmt/core.h>

#include "runtime/core/Run.h"

namespace tillora {
namespace {

// Not per-run state, so that they also hear of what goes wrong while that is torn down.
std::function<void(std::string_view)> traceSink;
std::function<void(Problem, std::string_view)> problemSink;
const ResetEachRun kReset(traceSink, problemSink);

}  // namespace

void trace(std::string_view line) {
  if (traceSink) traceSink(line);
}

void reportProblem(Problem problem, std::string_view detail) {
  const std::string line =
      fmt::format("{}: {}", problem == Problem::HandlerError ? "handler error" : "missing art", detail);
  trace(line);
  if (problemSink) {
    problemSink(problem, detail);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

void setTraceSink(std::function<void(std::string_view)> sink) { traceSink = std::move(sink); }
void setProblemSink(std::function<void(Problem, std::string_view)> sink) { problemSink = std::move(sink); }

}  // namespace tillora
