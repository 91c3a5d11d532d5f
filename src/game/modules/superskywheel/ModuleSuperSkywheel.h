// The lottery wheel's module. Loading it opens the wheel; while it stays loaded, show() opens it again.
#pragma once

#include "game/app/api/ISkywheelAPI.h"
#include "game/control/Module.h"

namespace tillora {

class SuperSkywheelController;

class ModuleSuperSkywheel final : public FarmModule, public ISkywheelAPI {
 public:
  using FarmModule::FarmModule;

  IModuleAPI* mouduleAPI() override { return this; }
  void show() override;
  void close() {}
  void destroy() override;

  const Ref<SuperSkywheelController>& controller() const { return controller_; }

 private:
  void initController() override;

  Ref<SuperSkywheelController> controller_;
};

}  // namespace tillora
