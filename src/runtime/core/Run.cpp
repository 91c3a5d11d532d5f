#include "runtime/core/Run.h"

#include <random>
#include <stdexcept>
#include <vector>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Random.h"

namespace tillora {
namespace {

using Actions = std::vector<std::function<void()>>;

Ref<Loop> currentLoop;

// Both lists are filled while other files' statics are initialised, hence the functions.
Actions& endActions() {
  static Actions actions;
  return actions;
}

Actions& resets() {
  static Actions actions;
  return actions;
}

bool runLastEndAction() {
  if (endActions().empty()) return false;
  const std::function<void()> action = std::move(endActions().back());
  endActions().pop_back();
  guarded("end of the run", action);
  return true;
}

}  // namespace

Run::Run(const RunOptions& options) {
  if (currentLoop) throw std::logic_error("a run is already under way");
  currentLoop = make<Loop>(options.virtualTime);
  seedRandom(options.randomSeed ? *options.randomSeed : std::random_device()());
}

Run::~Run() {
  // Any destructor may start a timer, post an action or ask for per-run state that has gone, so each step is followed
  // by another look at everything.
  const auto dropEverything = [] {
    bool any = false;
    while (currentLoop->dropPending() || runLastEndAction()) any = true;
    return any;
  };
  dropEverything();
  do {
    for (const auto& reset : resets()) reset();
  } while (dropEverything());
  currentLoop = nullptr;
  Object::collect();
}

void Run::atEnd(std::function<void()> action) { endActions().push_back(std::move(action)); }

void ResetEachRun::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

Loop& loop() {
  if (!currentLoop) throw std::logic_error("there is no loop outside a run");
  return *currentLoop;
}

}  // namespace tillora
