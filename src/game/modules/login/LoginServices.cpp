/*
 * Runs the side jobs of a login: remote switches from a notice file, the player's privacy
 * settings, and analytics. loadNoticeFile() hands a parsed file to its callback, and
 * applyNoticeSwitches() turns such a file into global settings. The privacy requests and the
 * analytics calls only log their failures, so a caller gets no result from them.
 */
#include "game/modules/login/LoginServices.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/ORBExtension.h"
#include "game/control/http/IServerServices.h"
#include "game/debug/Debugger.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/DeviceInfoReport.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/services/server/PlatformRefs.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Text.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

// `act` is captured as a bare pointer and read when the answer comes, so it must outlive the
// request; the callers pass string literals.
void sendSwitch(IFarmApplication& app, const char* act, std::string_view key) {
  app.request(
      RequestRefs::CMD_MULTIPKG, {}, {{"act", act}, {"flag", Cookies::getObject(key).toInt()}},
      [act](const RequestResultEvent& answer) { Debugger::log("privacy switch", act, answer.ecode(), LogType::LOGIN); },
      [act](const RequestErrorEvent&) { Debugger::log("privacy switch failed", act, LogType::LOGIN); });
}

// Runs `calls` at once, so lambdas may capture locals by reference. Exceptions derived from
// std::exception end here as a log line.
void tryAnalytics(const Callback<ORBExtension&>& calls) {
  try {
    calls(ORBExtension::getInstance());
  } catch (const std::exception& error) {
    Debugger::log("analytics", error.what(), LogType::WARNING);
  }
}

}  // namespace

void LoginServices::loadNoticeFile(Callback<const Xml&> onLoaded) {
  const std::string site = "https://" + setting("hosts.asset");
  fetch({.url = site + "/glenmire/mobile/module/login/fangChenmi.xml?v=20180711", .headers = {{"Referer", site}}},
        {.onDone = [onLoaded](const HttpResponse& response) {
          // A failed response yields an empty Xml, which skips the callback just as a body that
          // doesn't parse does.
          if (const Xml notice = response.ok() ? Xml::parse(response.body) : Xml()) notify(onLoaded, notice);
        }});
}

void LoginServices::applyNoticeSwitches(IFarmApplication& app, const Xml& notice) {
  const auto number = [&](std::string_view name) { return Value(notice.child(name).text()).toInt(); };
  GuestModeManager::guestRealname = number("guest_realname") == 1;
  EventRecorder::setIsTempLog(number("login_report"));
  // HTTPS is only ever switched on here, never off, and not for the debug server or before there
  // is a server service.
  if (number("use_https") == 1 && app.serverService() && !Consts::DEBUG_SERVER) {
    app.serverService()->useHttps(true);
    // An address that already starts with "https:" doesn't contain "http:", so applying the
    // switches twice changes nothing more.
    DeviceInfoReport::CGI() = replaceFirst(DeviceInfoReport::CGI(), "http:", "https:");
  }
}

// Two separate requests, told apart by `act`; each sends the number stored under its cookie key.
void LoginServices::sendPrivacySwitches(IFarmApplication& app) {
  sendSwitch(app, "setl", "friendLimit");
  sendSwitch(app, "set", "rankLimit");
}

void LoginServices::startAnalytics() {
  tryAnalytics([](ORBExtension& native) {
    if (!native.isSupported()) return;
    // Keeps its earlier value when the platform isn't supported. The report call below needs an
    // accepted key, and is made on Android alone.
    Consts::OBLIX_IS_OK = native.setOblixAppKey(MobileSystemUtil::isIOS() ? PlatformRefs::OBLIX_APPKEY_IOS()
                                                                          : PlatformRefs::OBLIX_APPKEY_AND());
    if (Consts::OBLIX_IS_OK && MobileSystemUtil::isAndroid()) native.oblixCreahReport();
  });
}

void LoginServices::setAnalyticsUser(const std::string& uin) {
  tryAnalytics([&](ORBExtension& native) { native.setOblixUserId(uin); });
}

}  // namespace tillora
