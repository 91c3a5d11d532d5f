// The accounts that have signed in on this device, most recent first. Their numbers are in the account store; the
// credentials that sign them in again are in the keychain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"

namespace tillora {

class SharedObject;

namespace vantlock {

struct UserLoginInfo final : Object {
  explicit UserLoginInfo(std::string uin) : uin(std::move(uin)) {}

  std::string uin;
  std::string session_a2;  // The credential, in Base64; empty when there is none.
  Bytes st_key;            // Opens the reply to the next sign-in by that credential.
};

class StoredAccounts : public EventDispatcher {
 public:
  static constexpr size_t MAX_COUNT = 5;

  StoredAccounts();

  // The store's map, in which owners keep their own keys.
  const Value& so() const;
  // A failure to write is ignored.
  void flush();

  const std::vector<Ref<UserLoginInfo>>& loginInfos() const { return accounts_; }
  Ref<UserLoginInfo> getUserLoginInfoByUin(std::string_view uin) const;
  bool hasA2_Seesion(std::string_view uin) const;

  // Puts the record first, in place of the account's earlier one, and writes the store.
  void pushLoginInfo(const Ref<UserLoginInfo>& loginInfo);
  // The credential goes at once; the number goes from the device when the store is next written.
  void delUserLoginInfoByUin(std::string_view uin);
  // Without a number, the most recent account.
  void delUserLoginPwd(std::string_view uin = {});
  // Takes effect on the device at the next flush().
  void delAllUserLogin() { accounts_.clear(); }

 private:
  void updateStore();

  Ref<SharedObject> store_;
  std::vector<Ref<UserLoginInfo>> accounts_;
};

}  // namespace vantlock
}  // namespace tillora
