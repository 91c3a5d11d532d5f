// What the lottery wheel offers to other features. Starting its module shows it too.
#pragma once

#include "game/control/IModule.h"

namespace tillora {

class ISkywheelAPI : public virtual IFarmModuleAPI {
 public:
  // Does nothing while the wheel is showing.
  virtual void show() = 0;
};

}  // namespace tillora
