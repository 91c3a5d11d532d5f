/*
 * Passes the login calls of other features on to a LoginController, which exists from
 * initController until destroy.
 */
#include "game/modules/login/ModuleLogin.h"

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/login/LoginController.h"
#include "runtime/display/Container.h"

namespace tillora {

void ModuleLogin::initController() {
  controller_ = make<LoginController>(*app());
  controller_->initialize();
}

void ModuleLogin::destroy() {
  if (const auto box = container()) box->removeChildren();
  // The member is already null while the controller is torn down, so a second destroy skips this
  // step.
  if (controller_) std::exchange(controller_, nullptr)->destory();
  FarmModule::destroy();
}

void ModuleLogin::reLoginApp() { controller_->reloginApp(); }

void ModuleLogin::showTopTips(const std::string& text) {
  controller_->showFailTip(text);
  Debugger::log("[LoginModule]::showTopTips=" + text, LogType::LOGIN);
}

void ModuleLogin::showLoginView(bool visible) { controller_->showLoginView(visible); }

}  // namespace tillora
