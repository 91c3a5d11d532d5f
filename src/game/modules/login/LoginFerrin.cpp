#include "game/modules/login/LoginFerrin.h"

#include "game/model/LoginStore.h"

namespace tillora {

// TODO(accountlogin): make the Vantlock client here, turn its answers into stages, and add startDrevlin(),
// submitPicCode(), getUin() and delUin(), which forward to it.
LoginFerrin::LoginFerrin(const std::string&, const std::string&) : loginInfo(make<LoginDesc>()) {
  std::vector<std::string> fields = LoginStore::cachedFields();
  isRelogin = fields.size() >= 4;
  fields.resize(5);
  loginInfo->nickName = fields[0];
  loginInfo->uin = fields[1];
  loginInfo->openid = fields[2];
  loginInfo->token = fields[3];
  loginInfo->cookies = fields[4];
  if (!isRelogin) return;
  uins.emplace();
  loginObject = loginInfo->uin;
}

void LoginFerrin::setSession(std::string a2) {
  if (loginObject) session_ = std::move(a2);
}

void LoginFerrin::raise(int stage, std::string message) {
  dispatchEvent(FerrinEvent(FerrinEvent::LOGIN_PROGRESS, make<LoginProgress>(stage, std::move(message), loginInfo)));
}

}  // namespace tillora
