// The runtime's trace output, and the net under every handler.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tillora {

// Something that should not happen and that the game survives. In tests and journeys any of them fails the run.
enum class Problem { HandlerError, MissingArt };

void trace(std::string_view line);
// Traces "handler error: <detail>" or "missing art: <detail>" and tells the problem sink.
void reportProblem(Problem problem, std::string_view detail);

// Until the run ends. Without a sink, trace lines are dropped and problems go to the standard error stream.
void setTraceSink(std::function<void(std::string_view line)> sink);
void setProblemSink(std::function<void(Problem problem, std::string_view detail)> sink);

// Runs a handler; an exception becomes a HandlerError that names `context`.
template <class Handler>
void guarded(std::string_view context, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportProblem(Problem::HandlerError, std::string(context) + ": " + error.what());
  }
}

}  // namespace tillora
