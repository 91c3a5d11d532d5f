#include "game/model/LoginStore.h"

#include "game/mobile/Cookies.h"
#include "runtime/core/Text.h"
#include "runtime/storage/Keychain.h"

namespace tillora {
namespace {

constexpr char kNativeLogin[] = "Login";
constexpr char kUserInfo[] = "GetUserInfo";
constexpr char kCachedLogin[] = "cacheLoginInfo";
constexpr char kNativeSeparator[] = "||";

}  // namespace

void LoginStore::setNativeLogin(const std::string& data) { keychain::write(kNativeLogin, data); }

void LoginStore::setUserInfo(const std::string& data) { Cookies::setObject(kUserInfo, data); }

NativeLogin LoginStore::nativeLogin() {
  std::vector<std::string> fields = split(keychain::read(kNativeLogin).value_or(""), kNativeSeparator);
  fields.resize(3);
  return {fields[0], fields[1], fields[2], split(Cookies::getObject(kUserInfo).textOr(), kNativeSeparator)[0]};
}

std::vector<std::string> LoginStore::cachedFields() {
  const std::optional<std::string> record = keychain::read(kCachedLogin);
  if (!record) return {};
  std::vector<std::string> fields = split(*record, "&");
  fields[0] = percentDecode(fields[0]);
  return fields;
}

std::optional<CachedLogin> LoginStore::cached() {
  const std::vector<std::string> fields = cachedFields();
  if (fields.size() < 5) return std::nullopt;
  CachedLogin login{fields[0], fields[1], fields[2], fields[3], fields[4], std::nullopt};
  if (fields.size() > 5) login.expiry = fields[5];
  return login;
}

// Only the nickname is the player's own choice, so only it can hold the separator.
void LoginStore::setCached(const CachedLogin& login) {
  const std::string nickName = replaceAll(replaceAll(login.nickName, "%", "%25"), "&", "%26");
  std::vector<std::string> fields{nickName, login.uin, login.openid, login.token, login.cookies};
  if (login.expiry) fields.push_back(*login.expiry);
  keychain::write(kCachedLogin, join(fields, "&"));
}

void LoginStore::clearCached() { keychain::remove(kCachedLogin); }

void LoginStore::clear() {
  clearCached();
  keychain::remove(kNativeLogin);
  Cookies::setObject(kUserInfo, nullptr);
}

}  // namespace tillora
