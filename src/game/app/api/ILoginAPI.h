// What the login module offers to the application and the start-up steps.
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class ILoginAPI : public virtual IFarmModuleAPI {
 public:
  virtual void reLoginApp() = 0;
  // Tells the player on the login screen what went wrong.
  virtual void showTopTips(const std::string& text) = 0;
  virtual void showLoginView(bool visible) = 0;
};

}  // namespace tillora
