// The state of one login. It restores the login of the last run, and everyone hears the login's stages on it as
// FerrinEvents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/LoginProgress.h"

namespace tillora {

class LoginFerrin final : public EventDispatcher {
 public:
  LoginFerrin(const std::string& appid, const std::string& subid);

  // Remembers an account's stored credential, while there is a `loginObject`.
  void setSession(std::string a2);
  void raise(int stage, std::string message);

  bool isRelogin = false;                        // A cached login has been restored.
  std::optional<std::vector<std::string>> uins;  // The remembered accounts.
  std::optional<std::string> loginObject;        // The uin of the restored or last verified login.
  std::string loginMsg;                          // Why the last account login failed.
  Ref<LoginDesc> loginInfo;

 private:
  std::string session_;
};

}  // namespace tillora
