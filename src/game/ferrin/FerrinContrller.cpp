#include "game/ferrin/FerrinContrller.h"

#include "game/ferrin/Ferrin.h"
#include "game/ferrin/FerrinView.h"
#include "game/mobile/CustomWebView.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

using vantlock::VantlockEvent;
using Code = vantlock::VantlockReplayCode;

constexpr char kRememberKey[] = "rememberPSW";
constexpr char kAutoLoginKey[] = "autoLogin";
constexpr double kAutoLoginDelay = 1000;
constexpr int kUinLength = 10;
// The account service's own pages; only their hosts differ from one installation to the next.
constexpr char kRecoveryPage[] = "/cn/findpsw/findpsw_index";
constexpr char kSignUpPage[] = "/reg";

std::string page(const char* host, const char* path) { return "https://" + setting(host) + path; }

}  // namespace

FerrinContrller::FerrinContrller(bool autoLogin, Ferrin& root) : autoLogin_(autoLogin), root_(&root) {}

void FerrinContrller::initialze() {
  client_ = make<vantlock::Vantlock>(root_->appid(), root_->sub_appid());
  client_->addEventListener(VantlockEvent::GET_IP_SIG, this,
                            [this] { byCredential_ ? client_->getA2Login() : client_->getLogin(); });
  client_->addEventListener(VantlockEvent::LOGIN_RESULT, this, &FerrinContrller::onResult);

  view_ = make<FerrinView>();
  listenToView();
  view_->setRemPsw(isOn(kRememberKey));
  view_->setAutoLogin(isOn(kRememberKey) && isOn(kAutoLoginKey));
  const std::string uin = client_->so()["defaultUIN"].textOr();
  if (!uin.empty()) setUin(uin);
  root_->addChild(view_);

  if (autoLogin_ && view_->getAutoLogin() && client_->hasA2_Seesion(uin)) {
    view_->setVisible(false);
    setTimeout(this, kAutoLoginDelay, [this, uin] {
      if (root_) login(uin, keptCredential_);
    });
  }
}

void FerrinContrller::listenToView() {
  using E = FerrinViewEvent;
  view_->addEventListener(E::TO_LOGIN, this, &FerrinContrller::onLoginAsked);
  view_->addEventListener(E::FORGET_PSW, this, [this] { openPage(page("hosts.account_security", kRecoveryPage)); });
  view_->addEventListener(E::NEED_SIGN_UP, this, [this] { openPage(page("hosts.account_portal", kSignUpPage)); });
  view_->addEventListener(E::CHANGE_AUTO_LOGIN_STATE, this,
                          [this](Event& event) { storeSwitch(kAutoLoginKey, event); });
  view_->addEventListener(E::CHANGE_REM_PSW_STATE, this, [this](Event& event) { storeSwitch(kRememberKey, event); });
  view_->addEventListener(E::COMMIT_PIC_CODE, this,
                          [this](Event& event) { client_->submitPicCode(event.data["picCode"].toText()); });
  view_->addEventListener(E::CALL_OUT_SELECTED_PANEL, this, &FerrinContrller::listAccounts);
  view_->addEventListener(E::CHANGE_UIN, this, [this](Event& event) { setUin(event.data.toText()); });
}

void FerrinContrller::finalize() {
  stopTimers(this);
  client_->removeEventListeners(this);
  view_->removeEventListeners(this);
  view_->removeFromParent();
  view_->finalize();
}

void FerrinContrller::showLoginView() {
  view_->setVisible(true);
  view_->controlDisplay(true);
}

bool FerrinContrller::isOn(const char* key) const { return client_->so()[key].toNumber() > 0; }

void FerrinContrller::storeSwitch(const char* key, const Event& event) {
  client_->so().set(key, event.data["state"]);
  client_->flush();
}

void FerrinContrller::listAccounts() {
  std::vector<std::string> uins;
  for (const auto& account : client_->loginInfos()) uins.push_back(account->uin);
  view_->setSelectUins(uins);
}

void FerrinContrller::setUin(const std::string& uin) {
  view_->setUin(uin);
  if (!view_->getRemPsw() || !client_->hasA2_Seesion(uin)) return;
  keptCredential_ = client_->getUserLoginInfoByUin(uin)->session_a2;
  view_->setPsw(keptCredential_);
}

void FerrinContrller::openPage(const std::string& url) {
  if (view_->isOnStage()) CustomWebView::show(url, &stage(), art::create("DefaultCloseButton"));
}

void FerrinContrller::onLoginAsked(Event& event) {
  const std::string uin = event.data["uin"].toText(), password = trim(event.data["psw"].toText());
  if (uin.empty() || password.empty()) return fail(Code::ERROR_INPUT, "帐号密码不能为空！");
  login(uin, password);
}

void FerrinContrller::login(const std::string& uin, const std::string& password) {
  startTime_ = loop().now();
  attempt_ = make<LoginDesc>();
  attempt_->uin = uin;
  byCredential_ = password == keptCredential_;
  view_->controlDisplay(false);
  raise(LoginProgress::START_LOGIN, "正在登录...", attempt_);
  client_->getIpSig(uin, password);
}

void FerrinContrller::onResult(VantlockEvent& result) {
  const int code = result.replayCode;
  root_->recordVexo(code == Code::LOGIN_SUCCESS, loop().now() - startTime_, code);
  if (code == Code::LOGIN_SUCCESS) {
    attempt_->nickName = client_->nickName();
    attempt_->uin = padLeft(client_->uin(), kUinLength);
    raise(LoginProgress::LOGIN_COMPLETE, "登录成功！", attempt_);
  } else if (code == Code::ERROR_PICCODE) {
    raise(LoginProgress::NEED_PIC_CODE, "请输入验证码.", nullptr);
    view_->showPicCode(client_->picData());
  } else {
    fail(code, result.replayMsg);
    if (code == Code::A2_LOGIN_ERROR) view_->setPsw("");
  }
}

void FerrinContrller::fail(int code, const std::string& text) {
  const auto failure = make<LoginDesc>();
  failure->errCode = code;
  failure->errMsg = text;
  failure->uin = attempt_ ? attempt_->uin : "";
  attempt_ = failure;
  showLoginView();
  raise(LoginProgress::LOGIN_COMPLETE, "登录失败！", failure);
}

void FerrinContrller::raise(int progress, std::string message, Ref<LoginDesc> desc) {
  root_->dispatchEvent(
      FerrinEvent(FerrinEvent::LOGIN_PROGRESS, make<LoginProgress>(progress, std::move(message), std::move(desc))));
}

}  // namespace tillora
