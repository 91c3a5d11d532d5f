/*
 * Passes the module's calls on to the window, bag and model of one controller. The frame loop,
 * destroy() and bagShowFlag() allow for its absence; the other calls use it unchecked, so they
 * belong between initController() and destroy().
 */
#include "game/modules/business/warehouse/ModuleWarehouseBag.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/business/warehouse/WarehouseBagController.h"

namespace tillora {

void ModuleWarehouseBag::initController() { controller_ = make<WarehouseBagController>(*app()); }

void ModuleWarehouseBag::onGameLoop(int) {
  if (controller_) controller_->bag().onFrame();
}

void ModuleWarehouseBag::destroy() {
  // The member is emptied before the controller is destroyed, so a call to bagShowFlag() made
  // meanwhile finds no controller and answers false.
  if (controller_) std::exchange(controller_, nullptr)->destroy();
  FarmModule::destroy();
}

void ModuleWarehouseBag::openView() { controller_->window().openView(); }
void ModuleWarehouseBag::closeView() { controller_->window().closeView(); }

void ModuleWarehouseBag::openBag(const Ref<Object>& target, bool autoSelect) {
  controller_->bag().openBag(target, autoSelect);
}

void ModuleWarehouseBag::closeBag() { controller_->bag().closeBag(); }
bool ModuleWarehouseBag::bagShowFlag() const { return controller_ && controller_->bag().bagShowFlag(); }

void ModuleWarehouseBag::addWarehouseItem(const std::string& itemType, int itemID, int num, int subType) {
  controller_->addWarehouseItem(itemType, itemID, num, subType);
}

void ModuleWarehouseBag::resetWarhouseBag() { controller_->model().resetData(); }

}  // namespace tillora
