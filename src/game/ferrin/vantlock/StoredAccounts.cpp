#include "game/ferrin/vantlock/StoredAccounts.h"

#include "runtime/core/Codecs.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/storage/Keychain.h"
#include "runtime/storage/SharedObject.h"

namespace tillora::vantlock {
namespace {

constexpr char kStoreName[] = "Tillora_Mobile";
constexpr char kListKey[] = "userloginInfo";  // In the store and in the keychain.

// `secrets` is the account's entry in the keychain or, from an earlier build, its record in the store.
Ref<UserLoginInfo> readAccount(const std::string& uin, const Value& secrets) {
  auto account = make<UserLoginInfo>(uin);
  account->session_a2 = secrets["session_a2"].textOr();
  for (const Value& byte : secrets["st_key"].values()) account->st_key += static_cast<char>(byte.toInt());
  return account;
}

Value secretsOf(const UserLoginInfo& account) {
  const Value key = Value::list();
  for (const uint8_t byte : account.st_key) key.push(byte);
  return Value::map({{"session_a2", account.session_a2}, {"st_key", key}});
}

}  // namespace

StoredAccounts::StoredAccounts() : store_(SharedObject::getLocal(kStoreName)) {
  if (!so()[kListKey].isList()) return;
  const Value secrets = parseJson(keychain::read(kListKey).value_or("")).value_or(Value());
  for (const Value& record : so()[kListKey].values()) {
    const std::string uin = record["uin"].textOr();
    accounts_.push_back(readAccount(uin, record.has("session_a2") ? record : secrets[uin]));
  }
}

const Value& StoredAccounts::so() const { return store_->data(); }

void StoredAccounts::updateStore() {
  const Value numbers = Value::list(), secrets = Value::map();
  for (const auto& account : accounts_) {
    numbers.push(Value::map({{"uin", account->uin}}));
    secrets.set(account->uin, secretsOf(*account));
  }
  keychain::write(kListKey, toJson(secrets));
  so().set(kListKey, numbers);
}

void StoredAccounts::flush() {
  updateStore();
  try {
    store_->flush();
  } catch (const std::runtime_error& error) {
    trace(error.what());
  }
}

Ref<UserLoginInfo> StoredAccounts::getUserLoginInfoByUin(std::string_view uin) const {
  const auto found = std::ranges::find_if(accounts_, [uin](const auto& account) { return account->uin == uin; });
  return found == accounts_.end() ? nullptr : *found;
}

bool StoredAccounts::hasA2_Seesion(std::string_view uin) const {
  const auto account = getUserLoginInfoByUin(uin);
  return account && !account->session_a2.empty();
}

void StoredAccounts::pushLoginInfo(const Ref<UserLoginInfo>& loginInfo) {
  std::erase(accounts_, getUserLoginInfoByUin(loginInfo->uin));
  accounts_.insert(accounts_.begin(), loginInfo);
  accounts_.resize(std::min(accounts_.size(), MAX_COUNT));
  flush();
}

void StoredAccounts::delUserLoginInfoByUin(std::string_view uin) {
  if (std::erase(accounts_, getUserLoginInfoByUin(uin)) > 0) updateStore();
}

void StoredAccounts::delUserLoginPwd(std::string_view uin) {
  if (!accounts_.empty()) delUserLoginInfoByUin(uin.empty() ? accounts_.front()->uin : uin);
}

}  // namespace tillora::vantlock
