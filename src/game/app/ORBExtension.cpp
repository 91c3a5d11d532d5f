/*
 * Carries calls from the game to a native extension and brings its status messages back as events.
 * init has to run before the wrappers are of use, since it fetches the context that they all reach
 * through call. Without a context, call answers with an empty Value, so no wrapper needs a check
 * of its own. The wrappers differ in the function name they send, the order of their arguments and
 * whether they read the answer as a flag, as text or not at all.
 */
#include "game/app/ORBExtension.h"

#include <stdexcept>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"

namespace tillora {
namespace {

// Counts the constructions within one run. It lives outside ORBExtension because a second instance
// has to see what the first one counted.
struct BridgeCount {
  int made = 0;
};

// Builds one flat list with the seven account values in front, so the first item of `rest` lands
// at index 7. The extension gets a bare list without names, so the order here must not change.
Value::List withAccount(const PayAccount& account, const Value::List& rest) {
  Value::List arguments = {account.offerId,     account.openId, account.openKey, account.SessionId,
                           account.SessionType, account.pf,     account.pfKey};
  arguments.insert(arguments.end(), rest.begin(), rest.end());
  return arguments;
}

}  // namespace

ORBExtension& ORBExtension::getInstance() { return perRun<ORBExtension>(); }

ORBExtension::ORBExtension() {
  // The first construction brings the count to 1 and passes; another in the same run brings it to
  // 2 and throws.
  if (++perRun<BridgeCount>().made > 1) {
    throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
  }
}

void ORBExtension::init() {
  context_ = device().extension(EXTENSION_ID);
  // Without a context this leaves only a trace and no listener. Nothing is thrown, and later calls
  // keep getting the empty answer.
  if (!context_) return trace("ORBExtension Error - Extension Context is null.");
  trace("ORBExtension initialized.");
  context_->addEventListener(StatusEvent::STATUS, this, &ORBExtension::onStatus);
}

void ORBExtension::onStatus(const StatusEvent& status) {
  // The level holds up to two parts that matter: "a->b" is sent on as "a" and "b", while "a" alone
  // is sent with a null second part. The status code goes along unchanged as the event's first
  // argument.
  const auto pieces = split(status.level, "->");
  dispatchEvent(ORBExtensionEvent(status.code, pieces[0], pieces.size() > 1 ? Value(pieces[1]) : Value(nullptr)));
}

Value ORBExtension::call(Text function, const Value::List& arguments) {
  return context_ ? context_->call(function, arguments) : Value();
}

// False can mean that the extension said no or that there is no context; the other flag wrappers
// share this.
bool ORBExtension::isSupported() { return call("isSupported").truthy(); }
std::string ORBExtension::getDeviceId() { return call("getDeviceId").textOr(); }
std::string ORBExtension::getTokenId() { return call("getTokenId").textOr(); }
std::string ORBExtension::getDeviceInfo() { return call("getDeviceInfo").textOr(); }
std::string ORBExtension::getAddressIp() { return call("getAddressIp").textOr(); }
std::string ORBExtension::checkNetworkType() { return call("checkNetworkType").textOr(); }
// The quoted text is the name that the extension is asked for, and here it is spelled differently
// from the method. Renaming the method must leave it as it is; the same goes for hideLoading and
// several Oblix wrappers.
std::string ORBExtension::getActivityIntent(Text key) { return call("getAcivityIntent", {key}).textOr(); }
std::string ORBExtension::saveKeychain(Text key, Text value) { return call("saveKeychain", {key, value}).textOr(); }
std::string ORBExtension::getKeychain(Text key) { return call("getKeychain", {key}).textOr(); }
std::string ORBExtension::makeCode(Text text) { return call("makeCode", {text}).textOr(); }
bool ORBExtension::checkAppInstalled(Text packageName) { return call("checkAppInstalled", {packageName}).truthy(); }
bool ORBExtension::vibrateDevice(int duration) { return call("vibrateDevice", {duration}).truthy(); }
bool ORBExtension::showAlert(Text text) { return call("showAlert", {text}).truthy(); }
void ORBExtension::showLoading(Text text) { call("showLoading", {text}); }
void ORBExtension::hideLoading() { call("removeLoading"); }
bool ORBExtension::traceLog(Text message) { return call("traceLog", {message}).truthy(); }
bool ORBExtension::setIsEnLog(bool enabled) { return call("setIsEnLog", {enabled}).truthy(); }

bool ORBExtension::appCallout(Text packageName, Text appId, Text parameters) {
  return call("appCallout", {packageName, appId, parameters}).truthy();
}

bool ORBExtension::isSupportIAP() { return call("isSupportIAP").truthy(); }
bool ORBExtension::setLocal(Text local) { return call("setLocal", {local}).truthy(); }

bool ORBExtension::registerPay(const PayAccount& account, Text env) {
  return call("registerPay", withAccount(account, {env})).truthy();
}

bool ORBExtension::pay(const PayAccount& account, Text payItem, Text productId, int productType, Text zoneId,
                       Text varItem) {
  return call("pay", withAccount(account, {payItem, productId, productType, zoneId, varItem})).truthy();
}

// Asks for the same "pay" function as the method above but with another list: four values follow
// the account instead of five, and index 8 holds acctType where pay puts productId.
bool ORBExtension::android_pay(const PayAccount& account, Text payItem, Text acctType, Text zoneId, bool isCanChange) {
  return call("pay", withAccount(account, {payItem, acctType, zoneId, isCanChange})).truthy();
}

bool ORBExtension::restoreCompletedTransactions(const PayAccount& account, Text zoneId, Text varItem) {
  return call("restoreCompletedTransactions", withAccount(account, {zoneId, varItem})).truthy();
}

bool ORBExtension::morvantApiLogin() { return call("morvantApiLogin").truthy(); }
bool ORBExtension::morvantApiGetUserInfo() { return call("morvantApiGetUserInfo").truthy(); }
bool ORBExtension::morvantApiLogout() { return call("morvantApiLogout").truthy(); }

bool ORBExtension::morvantApiLoginWithIdAndToken(Text openId, Text accessToken, Text expireIn) {
  return call("morvantApiLoginWithIdAndToken", {openId, accessToken, expireIn}).truthy();
}

bool ORBExtension::setOblixAppKey(Text appKey) { return call("setOblixAppKey", {appKey}).truthy(); }
bool ORBExtension::setOblixUserId(Text uin) { return call("setOblixUserId", {uin}).truthy(); }
bool ORBExtension::oblixCreahReport(bool uploadProcess) { return call("creahReport", {uploadProcess}).truthy(); }
bool ORBExtension::enableOblixSpeedTrack(bool enabled) { return call("enableSpeedTrack", {enabled}).truthy(); }
bool ORBExtension::enableOblixEventRecord(bool enabled) { return call("enableEventRecord", {enabled}).truthy(); }
bool ORBExtension::enableOblixCrashReport(bool enabled) { return call("enableCrashReport", {enabled}).truthy(); }
bool ORBExtension::testSpeed(Text urls, Text type) { return call("testSpeed", {urls, type}).truthy(); }

bool ORBExtension::userAction(Text eventName, bool succeeded, int elapsed, int size, const Value& parameters,
                              bool realTime) {
  return call("userAction", {eventName, succeeded, elapsed, size, parameters, realTime}).truthy();
}

std::string ORBExtension::registerHxPush(double accessId, Text accessKey, bool registerToken) {
  // Falls back to "0" where the other text wrappers use textOr's default, so a caller cannot
  // detect a missing answer by testing for empty text.
  return call("registerHxPush", {accessId, accessKey, registerToken}).textOr("0");
}

bool ORBExtension::unRegisterHxPush() { return call("unRegisterHxPush").truthy(); }
bool ORBExtension::setHxTag(Text tag) { return call("setHxTag", {tag}).truthy(); }
bool ORBExtension::delHxTag(Text tag) { return call("delHxTag", {tag}).truthy(); }

bool ORBExtension::isInstalledParlo() { return call("isInstalledParlo").truthy(); }
bool ORBExtension::isSupportedParlo() { return call("isSupportedParlo").truthy(); }
bool ORBExtension::registerParlo(Text appId) { return call("registerParlo", {appId}).truthy(); }
bool ORBExtension::openParlo() { return call("openParlo").truthy(); }

bool ORBExtension::shareTextToParlo(Text message, int shareType) {
  return call("shareTextToParlo", {message, shareType}).truthy();
}

bool ORBExtension::shareImageToParlo(Text imagePath, Text title, Text message, int shareType) {
  return call("shareImageToParlo", {imagePath, title, message, shareType}).truthy();
}

bool ORBExtension::shareLinkToParlo(Text link, Text title, Text message, Text imagePath, int shareType) {
  // The image path comes fourth here, after the texts, but first in shareImageToParlo; shareType
  // is last in all three.
  return call("shareLinkToParlo", {link, title, message, imagePath, shareType}).truthy();
}

}  // namespace tillora
