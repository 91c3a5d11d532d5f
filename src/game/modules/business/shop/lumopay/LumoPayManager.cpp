/*
 * Takes a star-diamond purchase from its first checks, through the platform bridge, to the balance
 * query that settles it. openRechargeLumoCash() stores the callbacks and starts the payment, and
 * the outcome arrives later as a bridge event. On iOS a success leads to a balance query that
 * carries the callbacks along; on Android the amount is credited first and the query follows. Each
 * operation that completes ends in one of the recall methods, which empty both purchase_ and
 * balance_. The application pointer is borrowed from the latest call that passed one.
 */
#include "game/modules/business/shop/lumopay/LumoPayManager.h"

#include "game/app/Consts.h"
#include "game/app/ConstsEvent.h"
#include "game/app/IFarmApplication.h"
#include "game/app/ORBExtension.h"
#include "game/configs/CashConfig.h"
#include "game/debug/Debugger.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/services/server/PlatformRefs.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

constexpr int kDefaultCount = 320;
constexpr int kBalanceAttempts = 3;
constexpr int kRecordTimeout = 15000;
constexpr char kZone[] = "1";

struct IosFailure {
  std::string_view tag;
  int code;
  std::string_view flow;
  std::string_view alert = {};  // Empty: the outcome's own text.
};

// onIosOutcome() looks outcomes up here by tag and ignores a tag that is absent. For example,
// onPayError reports 13007 and alerts with the text that came with the outcome, while onPayCancel
// reports the same code but alerts with the fixed text given here.
constexpr IosFailure kIosFailures[] = {
    {"onLoginExpiry", LumoPayManager::IPA_ERROR_LOGIN, "登录态失效"},
    {"onPayError", LumoPayManager::IPA_ERROR_ORDER, "支付失败"},
    {"parameterWrong", LumoPayManager::IPA_ERROR_PARAM, "参数错误"},
    {"onNetWorkError", LumoPayManager::IPA_ERROR_IO, "网络错误"},
    {"onIAPError", LumoPayManager::IPA_ERROR_ORDER, "IAP支付错误", "支付失败"},
    {"onPayCancel", LumoPayManager::IPA_ERROR_ORDER, "取消支付", "取消支付"},
    {"onReprovideReboot", LumoPayManager::IPA_ERROR_SEND_PROD, "IAP需要重启补发"},
    {"onOtherError", LumoPayManager::IPA_ERROR_ORDER, "其他原因错误"},
    {"onReprovideError", LumoPayManager::IPA_ERROR_SEND_PROD, "补发失败"},
};

bool isGuest() { return GuestModeManager::gi().guestMode(); }

void logFlow(std::string_view label) { Debugger::log("[LumoPayManager]  支付流程 : " + std::string(label)); }

void reportPayment(int reportId, int diamonds) {
  EventRecorder::startARequest(reportId);
  EventRecorder::recordPayEvent(reportId, CashConfig::isInRechargeValue(diamonds));
}

// The message goes to the log only; the recorded event carries just the code.
void payErrorRecord(int code, const std::string& message) {
  Debugger::log("[支付失败事件]: " + message, LogType::ERROR);
  EventRecorder::startARequest(EventRecorder::IOS_ERROR_PAY);
  EventRecorder::recordPayErrorEvent(EventRecorder::IOS_ERROR_PAY, code);
}

void sendPurchaseRecord() {
  const std::string url = "https://" + setting("hosts.main") + "/cgi-bin/act_ios_pay";
  ScriptUtil::requestByURL(url, {}, {{"act", "record"}}, {}, {}, false, kRecordTimeout);
}

}  // namespace

LumoPayManager& LumoPayManager::getInstance() { return perRun<LumoPayManager>(); }

void LumoPayManager::init() {
  // A throw is logged and goes no further, so the manager can still serve balance queries, though
  // payment outcomes may then not reach it.
  try {
    ORBExtension& bridge = ORBExtension::getInstance();
    bridge.addEventListener(ORBExtensionEvent::IOS_PAY, this, &LumoPayManager::onIosOutcome);
    bridge.addEventListener(ORBExtensionEvent::ANDROID_PAY, this, &LumoPayManager::onAndroidOutcome);
  } catch (const std::exception& error) {
    Debugger::log("[LumoPayManager]", error.what(), LogType::ERROR);
  }
}

// Throws when it needs an account and nobody is signed in.
PayAccount LumoPayManager::account() const {
  const bool ios = MobileSystemUtil::isIOS();
  // Only on iOS does a guest have an account, made from the device id and guest settings. On
  // Android a guest goes on to the login below, and without one this throws.
  if (ios && isGuest()) {
    return {PlatformRefs::IOS_CPAY_APPID(),
            Consts::DEVICE_ID,
            PlatformRefs::IOS_OPENKEY,
            PlatformRefs::GUEST_SESSION_ID(),
            PlatformRefs::GUEST_SESSION_TYPE(),
            PlatformRefs::GUEST_PF(),
            PlatformRefs::IOS_PFKEY};
  }
  const Ref<LoginData> login = app_ ? app_->loginInfo() : nullptr;
  if (!login) throw std::runtime_error("nobody is signed in");
  return {.offerId = ios ? PlatformRefs::IOS_CPAY_APPID() : PlatformRefs::ANDROID_CASHWELL_APPID(),
          .openId = login->openid,
          .openKey = login->token,
          .SessionId = setting("payment.session_id"),
          .SessionType = setting("payment.session_type"),
          .pf = ios ? PlatformRefs::CPAY_PF() : PlatformRefs::ANDROID_CASHWELL_PF(),
          .pfKey = ios ? PlatformRefs::IOS_PFKEY : PlatformRefs::ANDROID_PFKEY};
}

void LumoPayManager::regPay() {
  try {
    // Before any call has supplied app_, a signed-in player cannot be looked up either: account()
    // throws, the error is logged and nothing is registered.
    const PayAccount session = account();
    ORBExtension& bridge = ORBExtension::getInstance();
    // On iOS the session is registered only if setLocal() reports success; Android skips that
    // call, and other platforms register nothing.
    if (MobileSystemUtil::isAndroid() || (MobileSystemUtil::isIOS() && bridge.setLocal("local"))) {
      bridge.registerPay(session, Consts::DEBUG_SERVER ? "test" : "release");
    }
  } catch (const std::exception& error) {
    Debugger::log(std::string("regPay Error : ") + error.what(), LogType::ERROR);
  }
}

// ---- Buying.

void LumoPayManager::openRechargeLumoCash(int count, const Stage* stage, IFarmApplication& app,
                                          ResultCallback onSuccess, ErrorCallback onFailure) {
  // Leaves before the callbacks are stored, so those of an earlier operation stay in place. Past
  // this point they are replaced, even if the purchase then goes no further.
  if (!stage) return;
  purchase_ = {std::move(onSuccess), std::move(onFailure)};
  app_ = &app;
  if (!MobileSystemUtil::isMobile()) return;
  if (count == 0) count = kDefaultCount;

  const bool ios = MobileSystemUtil::isIOS();
  if (ios ? CashConfig::cash_ios_open : CashConfig::cash_and_open) return ios ? payOnIos(count) : payOnAndroid(count);
  const std::string& whyClosed = ios ? CashConfig::cash_ios_desc : CashConfig::cash_and_desc;
  if (!whyClosed.empty()) app.showAlert(whyClosed);
}

void LumoPayManager::payOnIos(int count) {
  int failureCode = 0;
  try {
    const PayAccount session = account();
    // Guests' purchases are left out of this record, both here and after a successful payment.
    if (!isGuest()) sendPurchaseRecord();
    ORBExtension& bridge = ORBExtension::getInstance();
    if (!bridge.isSupportIAP()) return app_->showAlert("对不起,您的设备不支持app应用内的支付功能.");

    const std::string payItem = std::to_string(count);
    // For a count of 320 the product id is the configured prefix followed by FarmDiamond_320. The
    // last argument ends in the current time, so purchases begun at different moments carry
    // different values.
    bridge.pay(session, payItem, setting("payment.ios_bundle_prefix") + "FarmDiamond_" + payItem, 0, kZone,
               "tilloraios.shop." + std::to_string(toInt64(loop().now())));
    failureCode = IPA_ERROR_SETAPPID;
    reportPayment(EventRecorder::IOS_OPEN_PAY, count);
  } catch (const std::exception& error) {
    payErrorRecord(failureCode, error.what());
  }
}

void LumoPayManager::payOnAndroid(int count) {
  try {
    // Comes before account(), which may throw, so an attempt without a login is reported too. On
    // iOS the report follows the bridge call.
    reportPayment(EventRecorder::AND_OPEN_PAY, count);
    const PayAccount session = account();
    sendPurchaseRecord();
    ORBExtension::getInstance().android_pay(session, std::to_string(count), "common", kZone,
                                            !CashConfig::cash_and_fix_coin);
  } catch (const std::exception&) {
    app_->showAlert("[LumoPayManager] : anzhuo err - ");
  }
}

void LumoPayManager::onIosOutcome(const ORBExtensionEvent& outcome) {
  const bool paid = outcome.tag == "onPayFinish";
  if (paid || outcome.tag == "onReprovideFinish") {
    logFlow(paid ? "购买成功" : "补发成功");
    // Before the first balance query, which will find the diamonds anyway.
    if (!app_) return;
    // The callbacks are copied, not moved: recallGetBalanceSuccess() tells a purchase from a plain
    // query by what is still in purchase_.
    requestLumoCashBalance(*app_, purchase_.success, purchase_.failure);
    if (paid && !isGuest()) sendPurchaseRecord();
    return;
  }

  const auto failure = std::ranges::find(kIosFailures, outcome.tag, &IosFailure::tag);
  if (failure == std::end(kIosFailures)) return;
  logFlow(failure->flow);
  recallRechargeCashError(failure->alert.empty() ? outcome.data.textOr() : std::string(failure->alert));
  payErrorRecord(failure->code, outcome.data.textOr());
}

void LumoPayManager::onAndroidOutcome(const ORBExtensionEvent& outcome) {
  if (!app_) return;
  if (outcome.tag == "onAndPaySuccess") creditAndroidPurchase(outcome.data.toInt());
  if (outcome.tag == "onAndPayError") app_->showAlert("充值失败");
}

// With 100 bought, the stored cash rises by 100 at once and the purchase's callbacks run with that
// amount. The query that follows replaces the local sum with the server's figure; it is given no
// callbacks, so the success is not announced to them twice.
void LumoPayManager::creditAndroidPurchase(int added) {
  if (app_->hostPlayer()) app_->hostPlayer()->lumocash += added;
  // purchase_ keeps its copy so that the next call still sees a purchase pending and reports it.
  balance_ = purchase_;
  recallGetBalanceSuccess(added);
  if (added != 0) {
    app_->dispatch(Consts::EVENT_CHANGE_HOSTPLAYER);
    app_->dispatch(ConstsEvent::EVENT_RECHARGE_SUCCESS, added);
  }
  requestLumoCashBalance(*app_);
  app_->showAlert("充值成功。");
  sendPurchaseRecord();
}

// ---- The balance.

void LumoPayManager::requestLumoCashBalance(IFarmApplication& app, ResultCallback onSuccess, ErrorCallback onFailure) {
  balance_ = {std::move(onSuccess), std::move(onFailure)};
  app_ = &app;
  queryBalance();
}

void LumoPayManager::queryBalance() {
  if (isGuest()) {
    return GuestModeManager::gi().remoteRequest(GuestModeManager::GUEST_CGI(), {},
                                                strong(this, &LumoPayManager::onGuestBalance));
  }
  const int platform = MobileSystemUtil::isIOS() ? PlatformRefs::IOS : PlatformRefs::ANDROID;
  app_->request(RequestRefs::CMD_GET_LumoCASH_BALANCE, {{"platform", platform}}, {},
                strong(this, &LumoPayManager::onBalance), strong(this, &LumoPayManager::onQueryFailed));
}

void LumoPayManager::onBalance(const RequestResultEvent& answer) {
  if (!answer["ecode"].looseEquals(0)) return onQueryFailed();
  const double balance = answer["balance"].numberOr(0);
  // Must be worked out before the new balance is stored. With 500 held and 450 answered, the
  // change is -50, which goes to the callback and is then followed by the event.
  const int change = toInt(balance - app_->hostPlayerCash());
  app_->setHostPlayerCash(balance);
  recallGetBalanceSuccess(change);
  if (change != 0) app_->dispatch(Consts::EVENT_CHANGE_HOSTPLAYER);
}

// The server knows what a guest has bought, and the device what has been spent.
void LumoPayManager::onGuestBalance(const std::optional<std::string>& text) {
  const Value answer = parseJson(text.value_or("")).value_or(Value());
  if (!answer["ecode"].looseEquals(0)) return onQueryFailed();
  const int left = toInt(answer["balance"].toNumber() - GuestModeManager::gi().cacheLumoCash());
  // A guest's cash is only ever raised here. With 600 bought and 200 spent, 400 are left: if 350
  // are stored, 50 are added; if 450 are stored, the change is 0 and the 450 stay.
  const int change = std::max(0, toInt(left - app_->hostPlayerCash()));
  if (change > 0) {
    app_->setHostPlayerCash(app_->hostPlayerCash() + change);
    app_->dispatch(ConstsEvent::EVENT_RECHARGE_SUCCESS, change);
  }
  recallGetBalanceSuccess(change);
}

void LumoPayManager::onQueryFailed() {
  // The first and second failures in a row ask again at once; the third resets the count and runs
  // the failure callback. A success resets the count too.
  if (++failuresInARow_ < kBalanceAttempts) return queryBalance();
  failuresInARow_ = 0;
  recallGetBalanceError();
}

// ---- The three ends of an operation. Each takes the callbacks out first, so that one of them may start the next.

void LumoPayManager::recallGetBalanceSuccess(int added) {
  failuresInARow_ = 0;
  // A purchase counts as pending only if it was given a success callback. It has to be read before
  // the callback runs, since that may start a new purchase and fill purchase_ again.
  const bool purchasePending = static_cast<bool>(std::exchange(purchase_, {}).success);
  const ResultCallback onSuccess = std::exchange(balance_, {}).success;
  if (!onSuccess) return;
  onSuccess(RequestResultEvent(Value::map({{"ecode", 0}, {"addcash", added}})));
  // Plain queries stop here, and so does a purchase whose balance did not rise. Only a real gain
  // is reported, announced and confirmed to the server.
  if (!purchasePending || added <= 0) return;

  reportPayment(MobileSystemUtil::isAndroid() ? EventRecorder::AND_PAY : EventRecorder::IOS_PAY, added);
  app_->dispatch(Consts::EVENT_PAY_CASH_SUCCEED, added);
  app_->request(RequestRefs::CMD_PAY_LumoCASH_SUCCEED, {}, {{"cash", added}});
}

void LumoPayManager::recallGetBalanceError() {
  // On iOS the purchase's failure callback still runs, because onIosOutcome() has copied it into
  // balance_.
  purchase_ = {};
  notify(std::exchange(balance_, {}).failure,
         RequestErrorEvent(RequestError::HTTP_ERR_GET_CASH_BALANCE, RequestError::ERR_CONTEXT_GET_CASH_BALANCE));
}

void LumoPayManager::recallRechargeCashError(const std::string& alert) {
  // A balance query still under way loses its callbacks without either being run; its answer will
  // still update the stored cash.
  balance_ = {};
  notify(std::exchange(purchase_, {}).failure,
         RequestErrorEvent(RequestError::HTTP_ERR_GET_BUY_CASH, RequestError::ERR_CONTEXT_GET_BUY_CASH));
  // The alert comes after the failure callback, and is left out when no application has been
  // supplied yet.
  if (app_ && !alert.empty()) app_->showAlert(alert);
}

}  // namespace tillora
