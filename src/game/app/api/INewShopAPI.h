// What the shop offers to other features.
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class INewShopAPI : public virtual IFarmModuleAPI {
 public:
  // An empty `type` opens the entry page, a negative number the star-diamond page, any other number that tab.
  virtual void openView(const std::string& type, bool isActEnterShow) = 0;
};

}  // namespace tillora
