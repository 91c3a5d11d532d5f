// What goes on beside a login, and that nothing waits for.
#pragma once

#include <string>

#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;

struct LoginServices {
  // Calls back with the notice file's root, and not at all when it cannot be had.
  static void loadNoticeFile(Callback<const Xml&> onLoaded);
  static void applyNoticeSwitches(IFarmApplication& app, const Xml& notice);

  // Tells the server whether the player lets it use their friends and rank them.
  static void sendPrivacySwitches(IFarmApplication& app);

  // Trouble with the analytics never stops a login.
  static void startAnalytics();
  static void setAnalyticsUser(const std::string& uin);
};

}  // namespace tillora
