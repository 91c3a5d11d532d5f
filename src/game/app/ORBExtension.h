// The one bridge to the app's native extension. Each operation is one named call, and what the extension has to say
// later is raised here as an ORBExtensionEvent. Without an extension every operation answers false or the empty text.
// An error of a native call reaches the caller.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Event.h"

namespace tillora {

class NativeExtension;
class StatusEvent;

// Its type is the extension's status code; `data` is a text, or null when the status carried none.
class ORBExtensionEvent final : public Event {
 public:
  static constexpr EventType IOS_PAY = "iosPayEvent";
  static constexpr EventType ANDROID_PAY = "andPayEvent";
  static constexpr EventType IOS_LOGIN = "iosLoginEvent";
  static constexpr EventType ANDROID_LOGIN = "andLoginEvent";

  ORBExtensionEvent(EventType type, std::string tag, Value data) : Event(type, std::move(data)), tag(std::move(tag)) {}

  std::string tag;
};

// Who pays, as every payment call names them.
struct PayAccount {
  std::string offerId, openId, openKey, SessionId, SessionType, pf, pfKey;
};

class ORBExtension final : public EventDispatcher {
 public:
  using Text = std::string_view;
  static constexpr char EXTENSION_ID[] = "com.morvant.orb.ORBExtension";

  static ORBExtension& getInstance();
  // For getInstance() alone: a second bridge throws.
  ORBExtension();

  // The device.
  bool isSupported();
  std::string getDeviceId();
  std::string getTokenId();
  // "MODEL:a,MANUFACTURER:b,...".
  std::string getDeviceInfo();
  std::string getAddressIp();
  std::string checkNetworkType();
  std::string getActivityIntent(Text key);
  std::string saveKeychain(Text key, Text value);
  std::string getKeychain(Text key);
  std::string makeCode(Text text);
  bool checkAppInstalled(Text packageName);
  bool appCallout(Text packageName, Text appId, Text parameters = "");
  bool vibrateDevice(int duration = 300);
  bool showAlert(Text text);
  void showLoading(Text text);
  void hideLoading();
  bool traceLog(Text message);
  bool setIsEnLog(bool enabled);

  // Payment. Outcomes arrive as IOS_PAY and ANDROID_PAY events.
  bool isSupportIAP();
  bool setLocal(Text local = "local");
  bool registerPay(const PayAccount& account, Text env);
  bool pay(const PayAccount& account, Text payItem, Text productId, int productType, Text zoneId, Text varItem);
  bool android_pay(const PayAccount& account, Text payItem, Text acctType, Text zoneId, bool isCanChange);
  bool restoreCompletedTransactions(const PayAccount& account, Text zoneId, Text varItem);

  // The platform account. Outcomes arrive as IOS_LOGIN or ANDROID_LOGIN events, either on either platform.
  bool morvantApiLogin();
  bool morvantApiLoginWithIdAndToken(Text openId, Text accessToken, Text expireIn);
  bool morvantApiGetUserInfo();
  bool morvantApiLogout();

  // Analytics.
  bool setOblixAppKey(Text appKey);
  bool setOblixUserId(Text uin);
  bool oblixCreahReport(bool uploadProcess = true);
  bool enableOblixSpeedTrack(bool enabled = true);
  bool enableOblixEventRecord(bool enabled = true);
  bool enableOblixCrashReport(bool enabled = true);
  bool userAction(Text eventName, bool succeeded = true, int elapsed = -1, int size = -1,
                  const Value& parameters = nullptr, bool realTime = true);
  bool testSpeed(Text urls, Text type = "domain");

  // Push. Without an extension, registering answers "0".
  std::string registerHxPush(double accessId, Text accessKey, bool registerToken = false);
  bool unRegisterHxPush();
  bool setHxTag(Text tag);
  bool delHxTag(Text tag);

  // The chat app.
  bool isInstalledParlo();
  bool isSupportedParlo();
  bool registerParlo(Text appId);
  bool openParlo();
  bool shareTextToParlo(Text message, int shareType = 1);
  bool shareImageToParlo(Text imagePath, Text title, Text message, int shareType = 1);
  bool shareLinkToParlo(Text link, Text title, Text message, Text imagePath, int shareType);

 private:
  void init() override;
  void onStatus(const StatusEvent& status);
  Value call(Text function, const Value::List& arguments = {});

  Ref<NativeExtension> context_;
};

}  // namespace tillora
