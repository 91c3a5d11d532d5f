// The first module after an account login. It fetches the new player's virtual tools.
#pragma once

#include "game/control/Module.h"

namespace tillora {

class ModuleInitialze final : public FarmModule {
 public:
  using FarmModule::FarmModule;

 private:
  void initController() override;
};

}  // namespace tillora
