/*
 * Ties the shop's controller to the module's life: created in initController(), closed and
 * released in destroy().
 */
#include "game/modules/business/couponShop/ModuleCouponShop.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/business/couponShop/CouponShopController.h"

namespace tillora {

void ModuleCouponShop::initController() {
  controller_ = make<CouponShopController>(*app());
  controller_->initialize();
}

void ModuleCouponShop::openView() { controller_->openView(); }

void ModuleCouponShop::destroy() {
  // The controller may not exist yet. Its window is closed before the base class is torn down.
  if (controller_) std::exchange(controller_, nullptr)->removeView();
  FarmModule::destroy();
}

}  // namespace tillora
