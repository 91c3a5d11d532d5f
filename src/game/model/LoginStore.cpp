#include "game/model/LoginStore.h"

#include <map>

#include "game/mobile/Cookies.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/storage/Keychain.h"

namespace tillora {
namespace {

constexpr char kNativeLogin[] = "Login";
constexpr char kUserInfo[] = "GetUserInfo";
constexpr char kCachedLogin[] = "cacheLoginInfo";
constexpr char kNativeSeparator[] = "||";

// What the keychain could not take holds for this run, so that a full disk keeps nobody from signing in or out.
struct Unsaved {
  std::map<std::string, std::optional<std::string>> secrets;
};

std::optional<std::string> readSecret(const std::string& key) {
  const auto& unsaved = perRun<Unsaved>().secrets;
  return unsaved.contains(key) ? unsaved.at(key) : keychain::read(key);
}

void writeSecret(const std::string& key, const std::optional<std::string>& secret) {
  auto& unsaved = perRun<Unsaved>().secrets;
  unsaved.erase(key);
  if (!(secret ? keychain::write(key, *secret) : keychain::remove(key))) unsaved[key] = secret;
}

}  // namespace

void LoginStore::setNativeLogin(const std::string& data) { writeSecret(kNativeLogin, data); }

void LoginStore::setUserInfo(const std::string& data) { Cookies::setObject(kUserInfo, data); }

NativeLogin LoginStore::nativeLogin() {
  std::vector<std::string> fields = split(readSecret(kNativeLogin).value_or(""), kNativeSeparator);
  fields.resize(3);
  return {fields[0], fields[1], fields[2], split(Cookies::getObject(kUserInfo).textOr(), kNativeSeparator)[0]};
}

std::vector<std::string> LoginStore::cachedFields() {
  const std::optional<std::string> record = readSecret(kCachedLogin);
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
  writeSecret(kCachedLogin, join(fields, "&"));
}

void LoginStore::clearCached() { writeSecret(kCachedLogin, std::nullopt); }

void LoginStore::clear() {
  clearCached();
  writeSecret(kNativeLogin, std::nullopt);
  Cookies::setObject(kUserInfo, nullptr);
}

}  // namespace tillora
