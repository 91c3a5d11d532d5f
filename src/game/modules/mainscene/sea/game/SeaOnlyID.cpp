/*
 * Increments a counter held per run, so the first identifier is 1.
 */
#include "game/modules/mainscene/sea/game/SeaOnlyID.h"

#include "runtime/core/Run.h"

namespace tillora {
namespace {

struct Counter {
  int last = 0;
};

}  // namespace

int nextSeaOnlyID() { return ++perRun<Counter>().last; }

}  // namespace tillora
