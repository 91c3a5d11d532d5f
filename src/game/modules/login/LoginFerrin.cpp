/*
 * Takes one login through the Vantlock client and reports each stage to its listeners.
 * startDrevlin() asks for a signature, the client's GET_IP_SIG event continues with the credential
 * or the password, and LOGIN_RESULT ends in onResult(). That method updates `loginInfo` before it
 * calls raise(), which sends the current `loginInfo` along. The constructor fills the same object
 * from the cached fields.
 */
#include "game/modules/login/LoginFerrin.h"

#include "game/app/ORBExtension.h"
#include "game/ferrin/vantlock/Vantlock.h"
#include "game/model/LoginStore.h"

namespace tillora {

using vantlock::VantlockEvent;
using vantlock::VantlockReplayCode;

LoginFerrin::LoginFerrin(const std::string& appid, const std::string& subid)
    : loginInfo(make<LoginDesc>()), client_(make<vantlock::Vantlock>(appid, subid)) {
  // Reads `byCredential_` only when the signature arrives, so startDrevlin() must set it before
  // calling getIpSig().
  client_->addEventListener(VantlockEvent::GET_IP_SIG, this,
                            [this] { byCredential_ ? client_->getA2Login() : client_->getLogin(); });
  client_->addEventListener(VantlockEvent::LOGIN_RESULT, this, &LoginFerrin::onResult);

  std::vector<std::string> fields = LoginStore::cachedFields();
  // Counted before the resize, which would make every cache look complete. Four fields suffice;
  // the fifth, the cookies, then stays empty.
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

void LoginFerrin::startDrevlin(const std::string& uin, const std::string& psw) {
  // An empty session never matches, so a blank password isn't taken for a stored credential.
  byCredential_ = !session_.empty() && psw == session_;
  raise(LoginProgress::START_LOGIN, "正在登录...");
  client_->getIpSig(uin, psw);
}

void LoginFerrin::submitPicCode(const std::string& code) { client_->submitPicCode(code); }

void LoginFerrin::onResult(VantlockEvent& result) {
  if (result.replayCode == VantlockReplayCode::LOGIN_SUCCESS) {
    loginInfo->nickName = client_->nickName();
    loginInfo->uin = client_->uin();
    loginInfo->errCode = 0;
    ORBExtension::getInstance().setOblixUserId(loginInfo->uin);
    raise(LoginProgress::LOGIN_COMPLETE, "登录成功！");
  } else if (result.replayCode == VantlockReplayCode::ERROR_PICCODE) {
    loginMsg = "验证码错误";
    loginInfo->picData = client_->picData();
    raise(LoginProgress::PIC_CODE_ERR, loginMsg);
  } else {
    // A failure starts a fresh description that keeps only the uin, so no token or cookies of the
    // earlier login remain. LOGIN_COMPLETE is raised for failure as well as success; listeners
    // tell them apart by `errCode`, which is 0 on success.
    const auto before = std::exchange(loginInfo, make<LoginDesc>());
    loginInfo->uin = before->uin;
    loginInfo->errCode = result.replayCode;
    loginInfo->errMsg = loginMsg = result.replayMsg;
    loginInfo->misc = result.misc;
    raise(LoginProgress::LOGIN_COMPLETE, "登录失败！");
  }
}

Ref<vantlock::UserLoginInfo> LoginFerrin::getUin(std::string_view uin) const {
  return client_->getUserLoginInfoByUin(uin);
}

void LoginFerrin::delUin(std::string_view uin) { client_->delUserLoginInfoByUin(uin); }

void LoginFerrin::setSession(std::string a2) {
  // Without a `loginObject` the value is dropped and the earlier session stays.
  if (loginObject) session_ = std::move(a2);
}

void LoginFerrin::raise(int stage, std::string message) {
  dispatchEvent(FerrinEvent(FerrinEvent::LOGIN_PROGRESS, make<LoginProgress>(stage, std::move(message), loginInfo)));
}

}  // namespace tillora
