/*
 * Drops the claim that the tool counts are current, then requests them.
 */
#include "game/control/ModuleInitialze.h"

#include "game/control/VRToolProxy.h"

namespace tillora {

void ModuleInitialze::initController() {
  if (auto tools = VRToolProxy::registered()) {
    // Without this, counts already loaded would make requestVRTools() skip the server.
    tools->resetVRToolsData();
    tools->requestVRTools();
  }
}

}  // namespace tillora
