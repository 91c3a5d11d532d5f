#include "game/modules/superskywheel/ModuleSuperSkywheel.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/superskywheel/SuperSkywheelController.h"

namespace tillora {

// The start-up loads the module before the farm is there; later the player loads it from the game.
void ModuleSuperSkywheel::initController() {
  controller_ = make<SuperSkywheelController>(*app());
  controller_->initCtler(*this, static_cast<bool>(app()->getModule(Consts::MODULE_MAIN_SCENE)));
}

void ModuleSuperSkywheel::show() {
  if (!controller_) controller_ = make<SuperSkywheelController>(*app());
  if (controller_->inshowing()) return;
  app()->showLoading();
  controller_->initCtler(*this, true);
}

void ModuleSuperSkywheel::destroy() {
  if (controller_) std::exchange(controller_, nullptr)->destory();
  FarmModule::destroy();
}

}  // namespace tillora
