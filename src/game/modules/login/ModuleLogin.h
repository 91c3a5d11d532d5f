// The login module: the shell around LoginController. It runs from launch or logout until the game has been entered.
#pragma once

#include "game/app/api/ILoginAPI.h"
#include "game/control/Module.h"

namespace tillora {

class LoginController;

class ModuleLogin final : public FarmModule, public ILoginAPI {
 public:
  using FarmModule::FarmModule;

  void destroy() override;
  IModuleAPI* mouduleAPI() override { return this; }

  void reLoginApp() override;
  void showTopTips(const std::string& text) override;
  void showLoginView(bool visible) override;

 private:
  void initController() override;

  Ref<LoginController> controller_;
};

}  // namespace tillora
