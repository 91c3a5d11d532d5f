// The application's variables. There is one record for the whole run, and it outlasts account switches.
#pragma once

#include <string>

#include "runtime/core/Numbers.h"
#include "runtime/core/Value.h"

namespace tillora {

class FarmVars final : public Object {
 public:
  // The addresses of the configuration files, kept in `emberVars`. Reading moves one to the secure scheme, and gives
  // the empty text when the launch variables lack it.
  std::string dataZH_URL();
  std::string addon_URL();
  std::string activity_info_m_URL();
  std::string cooperativeInfo_URL();
  void setDataZH_URL(std::string url);
  void setAddon_URL(std::string url);
  void setActivity_info_m_URL(std::string url);
  void setCooperativeInfo_URL(std::string url);

  bool isReLogin = false;          // The modules were torn down for a new login.
  bool isNewReigsterUser = false;  // Start-up has just registered the player's farm.
  double stageWidth = kNaN;
  double stageHeight = kNaN;
  bool isNewApp = false;  // At start: a new install or version. Later: this player's first time here.
  bool isYsNewApp = false;
  std::string localVersion;  // The version that the store held at start.
  bool night = false;
  double gameSvrTime = 0;  // The sea server's clock.
  bool currentPalyerHaveChanged = false;
  Value emberVars;  // The launch variables from the server.
  int friendListPageIndex = 0;
  int friendListSelectIndex = -1;

 private:
  std::string secureAddress(std::string_view key);
  void setAddress(std::string_view key, std::string url);
};

}  // namespace tillora
