// The base of the game's work steps: a work unit that knows the application as the game's.
#pragma once

#include <string_view>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/ILoginAPI.h"
#include "game/mobile/SimpleWork.h"

namespace tillora {

class FarmWorker : public SimpleWork {
 public:
  explicit FarmWorker(IFarmApplication& app) : SimpleWork(&app), farmApp_(app) {}

  IFarmApplication& app() const { return farmApp_; }

 protected:
  // Writes under the login screen's progress bar.
  void announce(std::string_view text) { app().dispatch(Consts::LOGIN_MESSAGE, text); }
  void askForRelogin() {
    if (auto* login = app().moduleAs<ILoginAPI>(Consts::MODULE_LOGIN)) login->reLoginApp();
  }

  // The `ecode` of a login that has run out.
  static constexpr int kLoginInvalid = -20004;

 private:
  IFarmApplication& farmApp_;
};

}  // namespace tillora
