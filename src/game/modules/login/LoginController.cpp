/*
 * Runs the login screen by events: init() ties the view, the application and holder_ to handlers,
 * and these move the login on step by step. Answers from the server and the platform come in no
 * fixed order, so the flags for a running check, a waiting chain, a chain with a login and a
 * started game tell a handler whether its step still applies. LoginStore keeps the login between
 * steps; it is copied to the application's record for the checks and to holder_'s record for the
 * start-up chain. Failures lead back to the login dialog or the relogin panel.
 */
#include "game/modules/login/LoginController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/app/ORBExtension.h"
#include "game/ferrin/vantlock/StoredAccounts.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/DeviceInfoReport.h"
#include "game/mobile/StageInstance.h"
#include "game/model/LoginData.h"
#include "game/model/LoginStore.h"
#include "game/modules/common/GuestDialogView.h"
#include "game/modules/login/LoginFerrin.h"
#include "game/modules/login/LoginServices.h"
#include "game/modules/login/LoginView.h"
#include "game/modules/login/PicDataPanel.h"
#include "game/modules/login/PrivacyClauseView.h"
#include "game/modules/mainscene/intro/NewPlayerIntroController.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/Utils.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {

// Static, so it outlives the controller: destory() clears it, and a login screen brought up later
// in the same run tells its view that it is not the first.
bool LoginController::firstLogin = true;

namespace {

const ResetEachRun kReset(LoginController::firstLogin);

constexpr char kConsentKey[] = "isYsNewApp_";  // Absent until the consent pages have been shown.
constexpr double kNoticeGap = 6;               // Between the consent pages and the notice lines under them.
constexpr double kReloginDelay = 1000;
constexpr int kReloginLimit = 3;
constexpr double kRetryDelay = 2000;  // Time to read why.
constexpr int kRetryLimit = 2;
constexpr int kUinDigits = 10;

ORBExtension& native() { return ORBExtension::getInstance(); }

// A switch that has never been stored counts as on; it takes a stored false value to turn it off.
bool switchedOn(std::string_view key) {
  const Value stored = Cookies::getObject(key);
  return stored.isNone() || stored.truthy();
}

// What Utils::checkInstallisNew() compares with.
void setEnteredVersion(const std::string& version) {
  const auto flags = SharedObject::getLocal(DeviceInfoReport::SO_KEY);
  flags->data().set("newApp", version);
  SharedObject::flushAll();
}

// The part of the cookies that is known before the server has named the account. onFirstCheck()
// adds the uin to it.
std::string nativeCookies(const NativeLogin& login) { return "openid=" + login.openid + ";token=" + login.token; }

// A template because the same five fields go into two kinds of record, the application's and the
// holder's. The expiry is not among them and stays with the cached login.
template <class Record>
void copyLogin(const CachedLogin& from, Record& to) {
  to.nickName = from.nickName;
  to.uin = from.uin;
  to.openid = from.openid;
  to.token = from.token;
  to.cookies = from.cookies;
}

void showPage(std::string_view link) {
  CustomWebView::show(setting(link), &stage(), art::create("DefaultCloseButton"));
}

void reportEntry() {
  EventRecorder::setReportFlag(EventRecorder::LOGIN_COMPLETE_ENTER_GAME);
  EventRecorder::recordLoginFlowEvent(EventRecorder::LOGIN_COMPLETE_ENTER_GAME, EventRecorder::SUCCESS);
  const std::string& level = Consts::TEXTURE_LEVEL;
  EventRecorder::setTextureLevel(level);
  EventRecorder::recordTextureLevelEvent(level == "HQ" ? 4 : level == "MQ" ? 5 : 6, EventRecorder::SUCCESS, level);
}

}  // namespace

LoginController::LoginController(IFarmApplication& app) : app_(app) {}

void LoginController::init() {
  holder_ = make<LoginFerrin>(setting("account.app_id"), "1");
  holder_->addEventListener(FerrinEvent::LOGIN_PROGRESS, this, &LoginController::onLoginProgress);
  EventRecorder::setReportFlag(EventRecorder::SHOW_VL_LOGO);
  view_ = make<LoginView>(this);
  listenToView();
  listenToApp();

  // The notice can arrive after destory() has emptied view_.
  LoginServices::loadNoticeFile(weak(this, [this](const Xml& notice) {
    if (!view_) return;
    view_->setBanHaoMsg(notice.child("top_msg").text(), notice.child("bottom_msg").text());
    LoginServices::applyNoticeSwitches(app_, notice);
  }));
}

void LoginController::listenToView() {
  const auto on = [this](EventType type, auto handler) { view_->addEventListener(type, this, handler); };
  on(LoginView::INITIALIZED, &LoginController::onScreenReady);
  on(LoginView::NATIVE_LOGIN, &LoginController::onNativeLoginButton);
  on(LoginView::NATIVE_LOGIN_DONE, &LoginController::firstCheck);
  on(LoginView::NATIVE_LOGIN_FAILED, &LoginController::abandonFreshLogin);
  on(LoginView::LOGIN_GAME, &LoginController::loginCheck);
  on(LoginView::DEL_UIN, &LoginController::onDeleteUin);
  on(LoginView::MORE_UIN, [this] { view_->fillUins(holder_->uins); });
  on(LoginView::SELECT_UIN, &LoginController::onSelectUin);
  on(LoginView::REGISTER, [] { showPage("links.register_account"); });
  on(LoginView::GET_PASSWORD, [] { showPage("links.recover_password"); });
  on(LoginView::ENTER_GAME, &LoginController::onEnterGame);
  on(LoginView::GUEST_LOGIN, &LoginController::onGuestButton);
}

void LoginController::listenToApp() {
  const auto on = [this](EventType type, auto handler) { app_.addEventListener(type, this, handler); };
  on("NewAppShowClause", &LoginController::onStartupConsent);
  on(Consts::LOGIN_PROGRESS, [this](Event& event) {
    // A progress of 0 counts as no data and leaves the bar as it is.
    if (event.data.truthy()) view_->showProgress(event.data.toInt());
  });
  on(Consts::LOGIN_MESSAGE, [this](Event& event) {
    if (event.data.truthy()) view_->showProgressTips(event.data.toText());
  });
  on(Consts::LOGIN_FAIL, [this](Event& event) { showFailTip(event.data.textOr()); });
  on(Consts::GET_CONFIG, &LoginController::loadSceneAtlases);
  on(Consts::EVENT_GET_STARTUPDATA, &LoginController::startIntro);
  on(Consts::INTRO_INIT_COMPLETE, &LoginController::onIntroReady);
}

void LoginController::initialize() {
  app_.dispatch(Consts::LOGIN_INIT_COMPLETE);
  view_->initialize(firstLogin);
  // Read and cleared in one step, so that one request to log in again causes one logout.
  if (std::exchange(app_.appData().isReLogin, false)) native().morvantApiLogout();
}

void LoginController::showLoginView(bool visible) { view_->setShowHide(visible); }

// ---- The screen's start.

void LoginController::onScreenReady() {
  // Only a restored login keeps the consent given before; analytics wait for the player's agreement.
  if (!holder_->isRelogin || !holder_->loginObject) Cookies::setObject(kConsentKey, nullptr);
  // Any stored value, even false, means that the pages have been dealt with. Where the line above
  // has cleared the key, this comes out true and analytics stay off for now.
  app_.appData().isYsNewApp = Cookies::getObject(kConsentKey).isNone();
  if (!app_.appData().isYsNewApp) LoginServices::startAnalytics();

  app_.setMusic(switchedOn("musicOn"), Consts::MUSIC_LOGIN);
  app_.setSound(switchedOn("soundOn"));
  view_->playCartoon();
  showFirstPanel();
}

// A new version never signs in by itself.
void LoginController::showFirstPanel() {
  if (Utils::checkInstallisNew(Consts::VERSION)) {
    holder_->isRelogin = false;
    setEnteredVersion("");
  }
  if (!holder_->isRelogin) {
    EventRecorder::setReportFlag(EventRecorder::SHOW_LOGIN_DIALOG);
    view_->showLoginDialog();
    // An account on record ticks the box beforehand. With none the box stays clear, and
    // requirePolicy() holds the player back until it is ticked.
    return view_->setUserPolicySelected(!holder_->loginObject.value_or("").empty());
  }
  // The platform can take its old token back only together with the expiry. A cached login without
  // one still gets the relogin panel, and the login check then tries it with the server.
  if (const auto cached = LoginStore::cached(); cached && cached->expiry) {
    native().morvantApiLoginWithIdAndToken(cached->openid, cached->token, *cached->expiry);
    native().morvantApiGetUserInfo();
  }
  EventRecorder::setReportFlag(EventRecorder::SHOW_RELOGIN);
  view_->showReloginDialog(*holder_->loginObject);
}

void LoginController::offerLogin() {
  clearTimer(retryTimer_);
  // With both flags down, the next first check ends in the relogin panel. Were freshLogin_ left
  // up, it would hand its login to a chain that no longer waits for it.
  freshLogin_ = chainHasLogin_ = false;
  view_->showProgress(-1);
  view_->playCartoon();
  view_->removeReloginDialog();
  view_->showLoginDialog();
}

bool LoginController::requirePolicy() {
  if (!view_->userPolicySelected()) app_.showAlert("请勾选同意下方的用户协议和隐私政策，即可进入游戏哦。");
  return view_->userPolicySelected();
}

void LoginController::popUp(const Ref<Container>& window) {
  window->setScale(Consts::GLINT_SCREEN_SCALE);
  app_.popUpWin(window, Utils::createNatModal);
}

void LoginController::dismiss(const Ref<Container>& window) {
  // Shuts off taps at once, so that a second one cannot run the window's handler again while it is
  // being removed.
  window->setMouseChildren(false);
  app_.removePopUpWin(window);
}

// ---- Consent.

void LoginController::onStartupConsent() {
  if (!Cookies::getObject(kConsentKey).isNone()) return;
  // This false is no refusal. It records that the pages have been shown, and is written before the
  // player answers them.
  Cookies::setObject(kConsentKey, false);
  newAppShow = true;
  askConsent(Consent::NewInstall, {});
}

// The consent pages start the platform's login themselves.
void LoginController::onNativeLoginButton() {
  if (!requirePolicy()) return;
  // The pages have been up at this launch already, so the player is not asked a second time and
  // the platform's login starts from here.
  if (newAppShow) {
    native().morvantApiLogin();
    return;
  }
  askConsent(Consent::Login, [] {
    Cookies::setObject(kConsentKey, false);
    LoginServices::startAnalytics();
  });
}

void LoginController::askConsent(Consent occasion, Callback<> onAgreed) {
  // consent_ also serves as the lock: while one set of pages is up, a further request is dropped,
  // its callback included.
  if (consent_) return;
  const auto pages = make<PrivacyClauseView>();
  pages->newAppShow = occasion == Consent::NewInstall;
  pages->isGuset = occasion == Consent::Guest;
  for (EventType ending : {PrivacyClauseView::NEW_APP_AGREE_CLAUSE, PrivacyClauseView::AGREE_CLAUSE,
                           PrivacyClauseView::AGREE_GUEST_CLAUSE}) {
    pages->addEventListener(ending, this, [this, onAgreed] {
      // consent_ is emptied before onAgreed runs, so the callback is free to ask for consent
      // again. The flush comes last in order to save the key that the callback may have set.
      dismiss(std::exchange(consent_, nullptr));
      notify(onAgreed);
      Cookies::flush();
    });
  }
  consent_ = pages;
  // The pages open centred, and rise where they would reach the notice lines at the screen's foot; each later page
  // does the same where it is taller.
  const double floor = view_ ? view_->noticeTop() - kNoticeGap * Consts::GLINT_SCREEN_SCALE : StageInstance::height;
  pages->setScale(Consts::GLINT_SCREEN_SCALE);
  // Measured after the scaling, as the height on the screen is what counts.
  const double half = pages->height() / 2;
  // With a stage 1000 high, pages 600 high and the floor at 760, half is 300 and the centred pages
  // would end at 800, so they rise by 40. A floor at 850 would give -50, which is held at 0. The
  // upper limit, here 200, keeps the top edge on the screen.
  const double rise = std::clamp(StageInstance::height / 2 + half - floor, 0.0, StageInstance::height / 2 - half);
  // Held weakly, as the pages may be gone by the time this is called.
  const auto fit = [shown = Weak<PrivacyClauseView>(pages.get()), floor] {
    if (auto* view = shown.get()) view->keepAbove(floor);
  };
  app_.popUpWin(pages, Utils::createNatModal, fit, {}, true, 0, -rise);
}

// ---- The two checks, and the hand-off.

void LoginController::firstCheck() {
  if (entering_) return;
  // After a restored login the chain may be running already, and must keep its full record.
  const NativeLogin login = LoginStore::nativeLogin();
  // Another token means that the record belongs to another login. The new record gets cookies
  // alone, since the account's number is what this request asks for.
  if (!app_.loginInfo() || app_.loginInfo()->token != login.token) {
    app_.setLoginInfo(make<LoginData>());
    app_.loginInfo()->cookies = nativeCookies(login);
  }
  app_.request(RequestRefs::CMD_UIN, {}, Value::map(), weak(this, &LoginController::onFirstCheck),
               weak(this, &LoginController::onCheckFailed));
}

// An expired login drops the account. Another failure matters only to a chain that waits for a
// fresh login. A success is cached and then goes one of three ways: to the waiting chain, into the
// record of a chain that already has a login, or to the relogin panel, where the player goes on to
// the login check.
void LoginController::onFirstCheck(const RequestResultEvent& answer) {
  if (entering_) return;
  if (answer.ecode() == RequestResultEvent::ECODE_LOGIN_EXPIRED) {
    app_.showAlert("授权失效，请重新登录。");
    return forgetAccount();
  }
  if (!answer.ok() || answer["uin"].isNone()) return abandonFreshLogin();

  const NativeLogin native = LoginStore::nativeLogin();
  const std::string uin = answer["uin"].toText();
  // The cookie carries the number padded to ten characters, while the uin field keeps it as the
  // server sent it.
  const CachedLogin login{
      native.nickName, uin, native.openid, native.token, nativeCookies(native) + ";uin=" + padLeft(uin, kUinDigits),
      native.expiry};
  LoginStore::setCached(login);
  holder_->isRelogin = true;
  holder_->loginObject = uin;

  // A chain that is waiting goes on with this login, without a new hand-off that would restart the count of relogins.
  const bool awaited = std::exchange(freshLogin_, false);
  if (!awaited && chainHasLogin_) {
    // The platform has confirmed the restored login that the chain runs on; the relogin panel would start it over.
    if (app_.loginInfo()) copyLogin(login, *app_.loginInfo());
    return;
  }
  if (awaited) {
    showLoadingState();
    // Set before handOut(): should a failure be reported during that call, showFailTip() clears
    // the flag, and setting it afterwards would bring it back.
    chainHasLogin_ = true;
  }
  handOut(login);
  if (awaited) return;
  view_->removeLoginDialog();
  view_->showReloginDialog(uin);
}

void LoginController::loginCheck() {
  // The policy is tested last because that test may show an alert, which has no place while a
  // check is running or the game has started.
  if (logining_ || checkLogining_ || entering_ || !requirePolicy()) return;
  // This runs from a tap as well as from the retry timer. Without the clearing, a tap could be
  // followed by a second check from the timer.
  clearTimer(retryTimer_);
  const auto cached = LoginStore::cached();
  if (!cached) return app_.showAlert("授权失效，请点击注销按钮重新登录。");

  app_.setLoginInfo(make<LoginData>());
  copyLogin(*cached, *app_.loginInfo());
  checkLogining_ = true;
  app_.request(RequestRefs::CMD_UIN, {}, {}, weak(this, &LoginController::onLoginCheck),
               weak(this, &LoginController::onCheckFailed));
}

void LoginController::onLoginCheck(const RequestResultEvent& answer) {
  // Cleared before any branch, or loginCheck() would refuse all later tries. An answer that failed
  // for a reason other than expiry matches no branch below and leaves the panel as it is for
  // another tap.
  checkLogining_ = false;
  if (entering_) return;
  if (answer.ecode() == RequestResultEvent::ECODE_LOGIN_EXPIRED) {
    // The platform's old session is ended first, so that the login after it yields a new token.
    // That one comes back through firstCheck().
    native().morvantApiLogout();
    native().morvantApiLogin();
  } else if (answer.ok() && chainHasLogin_) {
    // The chain already runs on this login, and would start over.
    view_->removeReloginDialog();
    view_->setUserPolicyVisible(false);
  } else if (answer.ok()) {
    // Blocks further login checks until onLoginProgress() or showFailTip() lowers it.
    logining_ = true;
    LoginServices::sendPrivacySwitches(app_);
    EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_LOGIN_STATUP);
    handOff();
  }
}

// Shared by both checks. The alert shows in either case, but the screen goes back to the login
// dialog only if a chain was waiting for a fresh login.
void LoginController::onCheckFailed() {
  checkLogining_ = false;
  if (entering_) return;
  app_.showAlert("系统繁忙,请稍后重试!");
  abandonFreshLogin();
}

// The chain must be listening before it is given the login.
void LoginController::handOff() {
  GuestModeManager::gi(false, &app_);
  showLoadingState();
  reloginTimes_ = 0;
  freshLogin_ = false;
  // A relogin still pending from an earlier chain would start the chain again on top of this one.
  clearTimer(reloginTimer_);
  app_.login();
  // Read afresh and not passed on from loginCheck(), as the account can be deleted while the
  // request is under way.
  if (const auto cached = LoginStore::cached()) {
    chainHasLogin_ = true;
    return handOut(*cached);
  }

  // The account was removed during the check. The chain waits for the next one.
  logining_ = false;
  view_->showProgress(10);
  view_->showLoginDialog();
}

void LoginController::showLoadingState() {
  view_->removeReloginDialog();
  view_->removeLoginDialog();
  view_->showProgress(1);
  view_->stopCartoon();
  view_->setUserPolicyVisible(false);
}

void LoginController::handOut(const CachedLogin& login) {
  // The whole record is filled before the event is raised, so that a listener to LOGIN_COMPLETE
  // finds the new login in it.
  copyLogin(login, *holder_->loginInfo);
  holder_->loginInfo->errCode = 0;
  LoginServices::setAnalyticsUser(login.uin);
  holder_->raise(LoginProgress::LOGIN_COMPLETE, "登录成功！");
}

void LoginController::onLoginProgress(FerrinEvent& event) {
  const LoginProgress& record = *event.progress;
  if (record.progress == LoginProgress::NEED_PIC_CODE || record.progress == LoginProgress::PIC_CODE_ERR) {
    // Without a picture there is nothing to show, and no panel opens.
    if (record.desc && !record.desc->picData.empty()) askPicCode(record.desc->picData);
  }
  logining_ = false;
  app_.hideLoading("all");
  if (!holder_->isRelogin) view_->showLoginDialog();
  // Passed on whatever the progress is, a request for the picture code included.
  app_.dispatch(Consts::EVENT_LOGINING, event.progress);
}

void LoginController::askPicCode(const Bytes& picture) {
  const auto panel = make<PicDataPanel>();
  panel->setData(picture);
  panel->tipTF().setText("请输入验证码");
  // The panel holds this handler, so a strong reference back to the panel would keep both alive.
  panel->addEventListener(PicDataPanel::COMMIT, this, [this, window = Weak(panel.get())](Event& commit) {
    dismiss(window.lock());
    holder_->submitPicCode(commit.data.toText());
  });
  popUp(panel);
}

// ---- Failures.

void LoginController::showFailTip(const std::string& text) {
  // Both must go down for a new try to work: logining_ would stop loginCheck() at its first line,
  // and chainHasLogin_ would make onLoginCheck() merely close the panel without a new hand-off.
  logining_ = chainHasLogin_ = false;
  app_.hideLoading("all");
  view_->showProgress(-1);
  view_->playCartoon();
  if (holder_->isRelogin) {
    // The text comes from outside and the alert reads markup, hence the escaping. An empty text
    // brings no alert, but the retry still follows.
    if (!text.empty()) app_.showAlert(escapeMarkup(text));
    view_->removeLoginDialog();
    view_->showReloginDialog(holder_->loginObject.value_or(""), /*enter=*/false);
    retrySoon();
  } else {
    view_->showLoginDialog();
    view_->showErrTip(text);
  }
}

// A hiccup is got over without a tap; after that the relogin panel waits for the player.
void LoginController::retrySoon() {
  clearTimer(retryTimer_);
  // The count goes up when the timer fires, so a retry cancelled by a tap costs nothing. Two
  // automatic retries are made, and a later failure leaves the panel to the player. The count
  // lasts as long as the controller and is not restarted by a hand-off.
  if (retries_ >= kRetryLimit) return;
  retryTimer_ = setTimeout(this, kRetryDelay, [this] {
    ++retries_;
    loginCheck();
  });
}

void LoginController::reloginApp() {
  clearTimer(reloginTimer_);
  // After a hand-off the first and second calls reach counts 1 and 2 and set the timer; the third
  // reaches 3 and gives up. A call that replaces a pending timer counts too.
  if (++reloginTimes_ >= kReloginLimit) return showFailTip("此帐号长期未登录游戏，请重新输入密码");
  reloginTimer_ = setTimeout(this, kReloginDelay, &LoginController::signInAfresh);
}

void LoginController::signInAfresh() {
  clearTimer(retryTimer_);
  // Raised before the platform's login starts, since onFirstCheck() tells by it that the chain is
  // waiting. The chain is started first for the same reason as in handOff().
  freshLogin_ = true;
  chainHasLogin_ = false;
  app_.login();
  native().morvantApiLogin();
}

// There is nothing but the progress bar on the screen while such a login runs.
void LoginController::abandonFreshLogin() {
  if (freshLogin_) offerLogin();
}

// ---- Remembered accounts.

void LoginController::onDeleteUin(Event& event) {
  holder_->delUin(event.data.textOr());
  forgetAccount();
}

void LoginController::onSelectUin(Event& event) {
  const auto account = holder_->getUin(event.data.textOr());
  if (!account) return;
  holder_->setSession(account->session_a2);
  view_->showLoginDialog({}, {}, true);
}

void LoginController::forgetAccount() {
  // Cleared first, so that no login check can pick up the old login. The box is cleared last, and
  // the next account has to agree anew.
  LoginStore::clearCached();
  offerLogin();
  view_->setUserPolicySelected(false);
}

// ---- Into the game.

// Once only: a set that is still loading calls back at once, and would let a restarted chain go on too early.
void LoginController::loadSceneAtlases() {
  if (std::exchange(atlasesAsked_, true)) return;
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_LOAD_ASSETS);
  // The sets load one after another. The callbacks hold nothing of the controller, so loading goes
  // on after the login module is gone, and resLoadComplete turns true with the last set.
  FarmAssetsManager::loadCommonTexture([] {
    FarmAssetsManager::loadSubTexture([] {
      FarmAssetsManager::resLoadComplete = false;
      FarmAssetsManager::loadMainTexture([] { FarmAssetsManager::resLoadComplete = true; });
    });
  });
}

void LoginController::startIntro() {
  // Lets one intro start however often the event comes. From here on the answers to checks still
  // under way are ignored.
  if (std::exchange(entering_, true)) return;
  make<NewPlayerIntroController>(app_);  // It keeps itself for as long as it has something to show.
}

void LoginController::onIntroReady() {
  EventRecorder::setReportFlag(EventRecorder::SHOW_CLOUD_CARTOON);
  view_->removeProgress();
  view_->showEneterCartoon();
}

void LoginController::onEnterGame() {
  // Stored on entering and not at launch, so a new version that was opened but never entered is
  // not recorded as entered.
  setEnteredVersion(Consts::VERSION);
  reportEntry();
  app_.dispatch(Consts::ENTER_CARTOON_PLAYED);
  // Comes last, because it takes down the module that this controller belongs to.
  app_.unloadModule(Consts::MODULE_LOGIN);
}

void LoginController::destory() {
  // An empty view_ marks a controller already taken down, which makes a second call do nothing.
  if (!view_) return;
  firstLogin = false;
  // Requests under way may still be answered, and their handlers would use the view that is about
  // to go. This flag turns them back.
  entering_ = true;
  clearTimer(reloginTimer_);
  clearTimer(retryTimer_);
  stage().removeChild(stage().getChildByName("verTF"));
  app_.removeEventListeners(this);
  holder_->removeEventListeners(this);
  view_->removeEventListeners(this);
  // A logout during the fade has brought up a new screen, which needs the atlas.
  std::exchange(view_, nullptr)->destory([&app = app_] {
    if (!app.getModule(Consts::MODULE_LOGIN)) FarmAssetsManager::disposeLoginTexture();
  });
}

// ---- Guests.

void LoginController::onGuestButton() {
  if (requirePolicy()) askConsent(Consent::Guest, weak(this, &LoginController::confirmGuest));
}

void LoginController::confirmGuest() {
  view_->stopCartoon();
  const auto notice = make<GuestDialogView>();
  notice->addEventListener(MouseEvent::CLICK, this, [this, window = Weak(notice.get())](MouseEvent& click) {
    const std::string button = click.targetName();
    // A click anywhere in the dialog arrives here, so taps beside the two buttons are passed over.
    if (button != "okBtn" && button != "cancelBtn") return;
    dismiss(window.lock());
    // Cancelling starts the cartoon again that confirmGuest() stopped.
    button == "okBtn" ? startGuest() : view_->playCartoon();
  });
  popUp(notice);
}

void LoginController::startGuest() {
  showLoadingState();
  GuestModeManager::gi(true, &app_);
  // A guest has no cached login, so there is no check and no handOut(); the chain is told by this
  // argument instead.
  app_.login(/*isGuestMode=*/true);
}

}  // namespace tillora
