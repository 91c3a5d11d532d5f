// What a login leaves on the device, so that the next launch signs in by itself. Whatever holds the access token lies
// in the keychain.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tillora {

// What the platform's account login has answered.
struct NativeLogin {
  std::string openid, token, expiry, nickName;
};

// A login that the game server has checked.
struct CachedLogin {
  std::string nickName, uin, openid, token, cookies;
  std::optional<std::string> expiry;
};

class LoginStore {
 public:
  // Both take the native extension's data as it came.
  static void setNativeLogin(const std::string& data);
  static void setUserInfo(const std::string& data);
  static NativeLogin nativeLogin();

  // Nothing for a record that ends before its cookie text.
  static std::optional<CachedLogin> cached();
  // The fields that the record has, however few, in the order of CachedLogin.
  static std::vector<std::string> cachedFields();
  static void setCached(const CachedLogin& login);
  static void clearCached();

  // Everything, at logout.
  static void clear();
};

}  // namespace tillora
