// What the coupon shop offers to other features.
#pragma once

#include "game/control/IModule.h"

namespace tillora {

class ICouponShopAPI : public virtual IFarmModuleAPI {
 public:
  virtual void openView() = 0;
};

}  // namespace tillora
