// The state of one login. It restores the login of the last run, and everyone hears the login's stages on it as
// FerrinEvents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/LoginProgress.h"

namespace tillora {

namespace vantlock {
class Vantlock;
class VantlockEvent;
struct UserLoginInfo;
}  // namespace vantlock

class LoginFerrin final : public EventDispatcher {
 public:
  LoginFerrin(const std::string& appid, const std::string& subid);

  // A login by account number and password, or by the credential given to setSession() in the password's place.
  void startDrevlin(const std::string& uin, const std::string& psw);
  void submitPicCode(const std::string& code);

  // The accounts that are stored on the device.
  Ref<vantlock::UserLoginInfo> getUin(std::string_view uin) const;
  void delUin(std::string_view uin);
  // Remembers an account's stored credential, while there is a `loginObject`.
  void setSession(std::string a2);
  void raise(int stage, std::string message);

  bool isRelogin = false;                        // A cached login has been restored.
  std::optional<std::vector<std::string>> uins;  // The remembered accounts.
  std::optional<std::string> loginObject;        // The uin of the restored or last verified login.
  std::string loginMsg;                          // Why the last account login failed.
  Ref<LoginDesc> loginInfo;

 private:
  void onResult(vantlock::VantlockEvent& result);

  Ref<vantlock::Vantlock> client_;
  std::string session_;
  bool byCredential_ = false;
};

}  // namespace tillora
