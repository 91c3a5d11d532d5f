/*
 * Registers a family controller by name with the shared manager when the module initialises its
 * controller.
 */
#include "game/modules/windows/family/ModuleWndMain.h"

#include "game/modules/windows/family/FamilyModuleCtrlr.h"

namespace tillora {

void ModuleWndMain::initController() {
  NMXCtrlrManager::instance().registerCtrlr<FamilyModuleCtrlr>("FamilyModuleCtrlr");
}

}  // namespace tillora
