// What the player panel offers to other features.
#pragma once

#include "game/control/IModule.h"

namespace tillora {

class IPersonInfoModuleAPI : public virtual IFarmModuleAPI {
 public:
  virtual void setPersonViewVisible(bool value) = 0;
};

}  // namespace tillora
