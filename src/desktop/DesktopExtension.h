// The native extension as a desktop has it. It signs in and pays against the service that the settings name, and
// keeps the keychain and the trace log. What a desktop lacks (analytics, push, other apps) does nothing.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/device/Device.h"

namespace tillora::desktop {

class DesktopExtension final : public NativeExtension {
 public:
  // Who signs in when the game next asks for a login.
  void setAccount(std::string account) { account_ = std::move(account); }

  Value call(std::string_view function, const Value::List& arguments) override;

 private:
  struct Credentials {
    std::string openId;
    std::string token;
  };

  Value signIn(const Value& arguments);
  Value restoreLogin(const Value& arguments);
  Value askUserInfo(const Value& arguments);
  Value signOut(const Value& arguments);
  Value pay(const Value& arguments);
  void purchase(const Credentials& buyer, bool asGuest, int count);

  // `done` gets the answer, or undefined when none came.
  void post(const std::string& url, const Value& form, const Credentials& credentials, Callback<const Value&> done);
  void tellLogin(std::string_view tag, std::string_view data = {});
  void tellPayment(std::string_view androidTag, std::string_view iosTag, std::string_view data = {});
  void tell(std::string code, std::string_view tag, std::string_view data);

  std::string account_ = "farmer";
  Credentials login_;
};

}  // namespace tillora::desktop
