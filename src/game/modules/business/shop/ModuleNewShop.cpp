/*
 * Passes the module's calls on to a ShopController, which initController() must have made before a
 * view is opened or closed.
 */
#include "game/modules/business/shop/ModuleNewShop.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/business/shop/ShopController.h"

namespace tillora {

void ModuleNewShop::initController() {
  controller_ = make<ShopController>(*app());
  controller_->initialize();
}

void ModuleNewShop::openView(const std::string& type, bool isActEnterShow) {
  controller_->showView(type, isActEnterShow);
}

void ModuleNewShop::closeView() { controller_->removeView(); }

void ModuleNewShop::destroy() {
  // Empties the member before the teardown, so a second destroy() skips it.
  if (controller_) std::exchange(controller_, nullptr)->destory();
  FarmModule::destroy();
}

}  // namespace tillora
