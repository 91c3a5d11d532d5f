/*
 * Resolves request ids through RequestRefs, completes each form before it is sent and handles the
 * outcome afterwards. encodeURLRequest() sets the headers and hands the form to addCommonFields(),
 * which signs it with farmKey(). The login, the player, the server time and the alerts come from
 * the application.
 */
#include "game/services/server/ServerService.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/control/http/HttpOpreation.h"
#include "game/control/http/IParser.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/services/server/Hosts.h"
#include "game/services/server/PlatformRefs.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/Utils.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"

namespace tillora {

std::optional<std::string> ServerService::getRequestURL(int requestId) const {
  return RequestRefs::getRequest(requestId);
}

Ref<IParser> ServerService::getParser(int requestId) { return RequestRefs::getParser(requestId); }

void ServerService::showLoading() { app_.showLoading(); }

void ServerService::hideLoading() { app_.hideLoading("all"); }

// The last digit of the time says how many characters of the signing text to skip: for a time
// ending in 3, the hash covers the time followed by the text from its fourth character on.
std::string ServerService::farmKey(std::string_view farmTime) {
  const int lastDigit = toInt(parseInt(utf16Substr(farmTime, -1), 10));
  return md5Hex(std::string(farmTime) + utf16Substr(setting("request.signing_text"), lastDigit));
}

void ServerService::encodeURLRequest(FormRequest& request) {
  request.headers.emplace_back("Referer", setting("request.referer"));
  if (const auto login = app_.loginInfo()) {
    request.url = appendGetParams(request.url, Value::map());
    // Scripts and activities choose their own URLs, and the cookie holds the token.
    if (isOnOwnHost(request.url)) request.headers.emplace_back("Cookie", login->cookies);
  }
  // addCommonFields() sets keys, so a form that is not a map gives way to an empty one.
  if (!request.form.isMap()) request.form = Value::map();
  addCommonFields(request.form);
}

void ServerService::addCommonFields(const Value& form) const {
  if (MobileSystemUtil::isAndroid()) form.set("platform", PlatformRefs::ANDROID).set("market", Utils::getMarketFlag());
  if (MobileSystemUtil::isIOS()) form.set("platform", PlatformRefs::IOS);
  form.set("version", Consts::VERSION);
  if (!form.has("appid")) form.set("appid", Consts::APP_ID);

  // Floored so that the text ends in a digit, which farmKey() reads. The key and the time that is
  // sent must come from this one text.
  const std::string farmTime = toText(std::floor(app_.serverTime()));
  form.set("farmKey", farmKey(farmTime)).set("farmTime", farmTime);
  if (const auto host = app_.hostPlayer()) form.set("uIdx", host->uId).set("uinY", host->uin);
}

void ServerService::requestCompleteHook(const RequestEvent& event) {
  if (const auto* error = dynamic_cast<const RequestErrorEvent*>(&event)) {
    return EventRecorder::reportCGI(event.requestId, false, event.responseTime, error->errorType);
  }
  EventRecorder::reportCGI(event.requestId, true, event.responseTime, 0);
  // An expired login arrives as a completed request: it is counted as a success above and is told
  // apart here by its code.
  if (event.data["ecode"].looseEquals(RequestResultEvent::ECODE_LOGIN_EXPIRED))
    app_.showAlert("授权失效，请重新登录。");
}

}  // namespace tillora
