// The shop that sells seeds and fry for coupons.
#pragma once

#include "game/app/api/ICouponShopAPI.h"
#include "game/control/Module.h"

namespace tillora {

class CouponShopController;

class ModuleCouponShop final : public FarmModule, public ICouponShopAPI {
 public:
  using FarmModule::FarmModule;

  IModuleAPI* mouduleAPI() override { return this; }
  void openView() override;
  void destroy() override;

 private:
  void initController() override;

  Ref<CouponShopController> controller_;
};

}  // namespace tillora
