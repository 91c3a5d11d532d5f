// The module of the family window. Each load files a new family controller under "FamilyModuleCtrlr", which the
// HUD's family icon reaches.
#pragma once

#include "game/control/Module.h"

namespace tillora {

class ModuleWndMain final : public FarmModule {
 public:
  using FarmModule::FarmModule;

 private:
  void initController() override;
};

}  // namespace tillora
