// What the friend bar offers to other features.
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class IModuleFriendListAPI : public virtual IFarmModuleAPI {
 public:
  virtual void showFriendList(bool show, const std::string& mode) = 0;
};

}  // namespace tillora
