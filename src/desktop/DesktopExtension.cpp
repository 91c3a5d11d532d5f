#include "desktop/DesktopExtension.h"

#include <fmt/core.h>

#include "desktop/PlayMoneySheet.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Http.h"
#include "runtime/storage/Keychain.h"

namespace tillora::desktop {
namespace {

constexpr double kPatience = 15'000;

// The positions of a purchase's arguments, which are the same on both platforms.
constexpr int kOpenId = 1, kOpenKey = 2, kPf = 5, kPayItem = 7;

bool isIos() { return device().capabilities.platform == Platform::Ios; }
bool succeeded(const Value& answer) { return answer["ecode"] == Value(0); }

// Made up once for each profile, so it tells nothing about the computer.
Value deviceId(const Value&) {
  constexpr char kKey[] = "desktop.deviceId";
  if (!keychain::read(kKey)) keychain::write(kKey, hexEncode(secureRandomBytes(16)));
  return keychain::read(kKey).value_or("");
}

Value deviceInfo(const Value&) {
  const Capabilities& phone = device().capabilities;
  return fmt::format(
      "MODEL:{},MANUFACTURER:{},SDK_INT:31,VERSION_RELEASE:{},BOARD:{},RAM_Info:4096,StorageInfo0:0,StorageInfo1:0",
      phone.model, phone.manufacturer, phone.osVersion, phone.cpuArchitecture);
}

Value saveKeychain(const Value& arguments) {
  if (!keychain::write(arguments[0].textOr(), arguments[1].textOr()))
    throw std::runtime_error("cannot write the keychain");
  return "";
}

Value readKeychain(const Value& arguments) { return keychain::read(arguments[0].textOr()).value_or(""); }

Value traceLog(const Value& arguments) {
  trace(arguments[0].textOr());
  return true;
}

Value agree(const Value&) { return true; }
Value loopbackAddress(const Value&) { return "127.0.0.1"; }

}  // namespace

Value DesktopExtension::call(std::string_view function, const Value::List& arguments) {
  constexpr std::pair<std::string_view, Value (*)(const Value&)> kFunctions[] = {
      {"getDeviceId", deviceId},      {"getDeviceInfo", deviceInfo}, {"getAddressIp", loopbackAddress},
      {"saveKeychain", saveKeychain}, {"getKeychain", readKeychain}, {"traceLog", traceLog},
      {"isSupported", agree},         {"isSupportIAP", agree},       {"setLocal", agree},
      {"registerPay", agree},
  };
  constexpr std::pair<std::string_view, Value (DesktopExtension::*)(const Value&)> kMethods[] = {
      {"morvantApiLogin", &DesktopExtension::signIn},
      {"morvantApiLoginWithIdAndToken", &DesktopExtension::restoreLogin},
      {"morvantApiGetUserInfo", &DesktopExtension::askUserInfo},
      {"morvantApiLogout", &DesktopExtension::signOut},
      {"pay", &DesktopExtension::pay},
  };
  for (const auto& [name, handler] : kFunctions) {
    if (name == function) return handler(Value::list(arguments));
  }
  for (const auto& [name, handler] : kMethods) {
    if (name == function) return (this->*handler)(Value::list(arguments));
  }
  return {};
}

Value DesktopExtension::signIn(const Value&) {
  post(setting("account.service") + "/desktop/sign-in", Value::map({{"account", account_}}), {},
       [this](const Value& answer) {
         if (!succeeded(answer)) return tellLogin(answer.isNone() ? "onNetworkError" : "onError");
         login_ = {answer["openid"].textOr(), answer["token"].textOr()};
         tellLogin("onSuccess", fmt::format("{}||{}||{}", login_.openId, login_.token, answer["expiry"].textOr()));
       });
  return true;
}

Value DesktopExtension::restoreLogin(const Value& arguments) {
  login_ = {arguments[0].textOr(), arguments[1].textOr()};
  return true;
}

Value DesktopExtension::askUserInfo(const Value&) {
  post(setting("account.service") + "/desktop/user-info", Value::map(), login_, [this](const Value& answer) {
    if (!succeeded(answer)) return tellLogin(answer.isNone() ? "onNetworkError" : "onNoneToken");
    tellLogin("onUserInfo", answer["nickname"].textOr());
  });
  return true;
}

Value DesktopExtension::signOut(const Value&) {
  const Credentials ended = std::exchange(login_, {});
  if (!ended.token.empty()) post(setting("account.service") + "/desktop/sign-out", Value::map(), ended, nullptr);
  tellLogin("onLogout");
  return true;
}

Value DesktopExtension::pay(const Value& arguments) {
  const Credentials buyer{arguments[kOpenId].textOr(), arguments[kOpenKey].textOr()};
  const bool asGuest = arguments[kPf].textOr() == setting("payment.guest_pf");
  const int count = arguments[kPayItem].toInt();
  stage().addChild(make<PlayMoneySheet>(count, weak(this, [=, this](bool confirmed) {
                                          if (!confirmed) return tellPayment("onAndPayCancel", "onPayCancel");
                                          purchase(buyer, asGuest, count);
                                        })));
  return true;
}

// A guest's open id is the id of the device.
void DesktopExtension::purchase(const Credentials& buyer, bool asGuest, int count) {
  const Value form = Value::map({{"count", count}});
  if (asGuest) form.set("deviceId", buyer.openId);
  const std::string url = setting("payment.service") + (asGuest ? "/desktop/guest-purchase" : "/desktop/purchase");
  post(url, form, asGuest ? Credentials() : buyer, [this](const Value& answer) {
    if (succeeded(answer)) return tellPayment("onAndPaySuccess", "onPayFinish", answer["count"].textOr());
    tellPayment("onAndPayError", answer.isNone() ? "onNetWorkError" : "onPayError",
                answer["direction"].textOr("无法连接支付服务。"));
  });
}

void DesktopExtension::post(const std::string& url, const Value& form, const Credentials& credentials,
                            Callback<const Value&> done) {
  HttpRequest request{.url = url, .method = "POST", .body = encodeForm(form), .idleTimeout = kPatience};
  if (!credentials.token.empty()) {
    request.headers = {{"Cookie", fmt::format("openid={};token={}", credentials.openId, credentials.token)}};
  }
  fetch(std::move(request), {.onDone = strong(this, [done = std::move(done)](const HttpResponse& response) {
                               notify(done, response.ok() ? parseJson(response.body).value_or(Value()) : Value());
                             })});
}

void DesktopExtension::tellLogin(std::string_view tag, std::string_view data) {
  tell(isIos() ? "iosLoginEvent" : "andLoginEvent", tag, data);
}

void DesktopExtension::tellPayment(std::string_view androidTag, std::string_view iosTag, std::string_view data) {
  tell(isIos() ? "iosPayEvent" : "andPayEvent", isIos() ? iosTag : androidTag, data);
}

// Never inside the call that caused it.
void DesktopExtension::tell(std::string code, std::string_view tag, std::string_view data) {
  loop().post(strong(this, [this, code = std::move(code), level = fmt::format("{}->{}", tag, data)] {
    dispatchEvent(StatusEvent(code, level));
  }));
}

}  // namespace tillora::desktop
