/*
 * Posts the registration form directly and reduces the reply to one of three outcomes. The login
 * must be known first, as its uin and cookies are read unchecked.
 */
#include "game/workers/FarmRegistration.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginData.h"
#include "game/services/server/PlatformRefs.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"

namespace tillora {

void FarmRegistration::send(IFarmApplication& app, Callback<Outcome> onDone) {
  app.appData().isNewReigsterUser = true;

  const Value form = addPlatform(Value::map({{"style", "4"}, {"type", "mobile"}}));
  form.set("uin", app.loginInfo()->uin).set("version", Consts::VERSION).set("app_id", Consts::APP_ID);
  // The address is switched to https before the login's cookies are sent to it; one that already
  // begins with https: keeps its scheme.
  HttpRequest request{.url = replaceFirst(RequestRefs::getRequest(RequestRefs::REISTER).value(), "http:", "https:"),
                      .method = "POST",
                      .body = encodeForm(form),
                      .idleTimeout = IApplication::kRequestTimeout};
  addRequestHeader(app, request);

  fetch(std::move(request), {.onDone = [onDone](const HttpResponse& response) {
          // The body counts only in a successful response; one without "ret:0" means Refused.
          if (!response.ok()) return notify(onDone, Outcome::Unreachable);
          notify(onDone, contains(response.body, "ret:0") ? Outcome::Registered : Outcome::Refused);
        }});
}

void FarmRegistration::addRequestHeader(IFarmApplication& app, HttpRequest& request) {
  // This replaces the whole header list, so add further headers after the call.
  request.headers = {{"Referer", setting("request.referer")}, {"Cookie", app.loginInfo()->cookies}};
  // Without redirects the cookies go only to the address that was asked for.
  request.followRedirects = false;
}

// On neither platform the fields come back as they were given.
Value FarmRegistration::addPlatform(Value fields) {
  if (MobileSystemUtil::isAndroid())
    fields.set("platform", PlatformRefs::ANDROID).set("market", Utils::getMarketFlag());
  if (MobileSystemUtil::isIOS()) fields.set("platform", PlatformRefs::IOS);
  return fields;
}

}  // namespace tillora
