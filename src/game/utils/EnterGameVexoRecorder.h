// Watches the way from launch into the game, and reports when it takes longer than a limit.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class EnterGameVexoRecorder {
 public:
  // Raised on dispatcher() when the limit passes.
  static constexpr EventType TIME_OUT = "time_out";
  // In milliseconds, read by start(); 0 means no limit.
  static int TIME_OUT_LIMIT;

  static void start();
  // Ends the watch without a report.
  static void gameEntered();
  static EventDispatcher& dispatcher();

  // The report id of a new farm's registration.
  static constexpr int REG_NEW_UESER = 161154;

  // Result codes of the watch's reports.
  static constexpr int LOGIN_ERROR = 11;
  static constexpr int RSLOADER_ERROR = 12;
  static constexpr int GLINT_ERROR = 13;
  static constexpr int MAINTEXTURE_ERROR = 14;
  static constexpr int LOAD_EMBERVAR_ERROR = 15;
  static constexpr int VERSION_CONTROL_ERROR = 16;
  static constexpr int LOAD_CONFIG_ERROR = 17;
  static constexpr int ENTER_GAME_ERROR = 18;
  static constexpr int TIME_OUT_ERROR = 19;
  static constexpr int LOAD_ADDON_ERROR = 20;
  static constexpr int APP_CALLOUT_ERROR = 21;
  static constexpr int LOAD_RES_PACKAGE_ERROR = 22;
  static constexpr int START_REPORT = 23;
  static constexpr int GET_DEVICEINFO = 24;
  static constexpr int APP_VERSION_ERROR = 25;
  static constexpr int PRELOAD_CGI_ERROR = 27;
  static constexpr int UPLOAD_SEEDS_TEXTURE_ERROR = 28;
  static constexpr int UPLOAD_MAINTEXTURE_ERROR = 29;
  static constexpr int GET_LUMOCASH_ERROR = 30;
  static constexpr int GET_SKYWHEEL_INFO_ERROR = 31;
  static constexpr int RECHARGE_PAY_LUMOCASH_ERROR = 32;
  static constexpr int RECHARGE_SEND_LUMOCASH_ERROR = 33;
};

}  // namespace tillora
