// Telemetry: small fire-and-forget reports to the speed-report service, and the last start-up milestone, which is kept
// so that the next launch can tell where a run died.
//
// `pid` is a report id. A `time` is in milliseconds; 0 means the time since startARequest() for that id.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

class EventRecorder {
 public:
  // The outcome that a report's `flag` carries.
  static constexpr int SUCCESS = 1;
  static constexpr int FAILURE = 2;

  // Silences all but recordVexo().
  static bool DISABLED;
  // One report in this many is sent.
  static int successRecordProbability;
  static int errorRecordProbability;

  static std::string recordUrl();
  static void startARequest(int pid);

  // Sampled.
  static void recordSueecssEvent(int pid, double time = 0, std::string_view extra = {});
  static void recordMultiValueInCode(int pid, int value);
  static void recordVexo(int flag1, int flag2, int probability, double delay, int flag3, std::string_view extra = {});

  // Sent every time.
  static void recordErrorEvent(int pid, double time, int errorType, std::string_view extra = {}, bool isFull = true);
  static void recordUIWinOpenEvent(int pid, int code, double time = 0, std::string_view extra = {});
  static void recordActivityEvent(int flag, double time = 0, std::string_view extra = {});
  static void recordSkyWheelEvent(int flag, int code, double time = 0, std::string_view extra = {});
  static void recordLoginFlowEvent(int code = -1, int flag = FAILURE, double time = 0, std::string_view extra = {});
  static void recordTextureLevelEvent(int code, int flag = FAILURE, std::string_view extra = {});
  static void recordPayEvent(int pid, int code = 0, double time = 0, std::string_view extra = {});
  static void recordPayErrorEvent(int pid, int errorType, double time = 0, std::string_view extra = {});
  static void recordParloShareEvent(int pid, int code = 0, double time = 0, std::string_view extra = {});

  // The outcome of a game request, as a success or an error event.
  static void reportCGI(int requestId, bool success, double time, int resultCode, std::string_view extra = {});

  // Both are on disk when the setter returns. Never written, they read as 0 and as the empty text.
  static int reportFlag();
  static void setReportFlag(int milestone);
  static std::string textureLevel();
  static void setTextureLevel(std::string_view level);

  // The temporary log takes start-up progress texts and, whatever its switch says, sends none.
  static void setIsTempLog(int value);
  static bool isTempLog();
  static void reportTempLog(std::string_view) {}

  // Report ids.
  static constexpr int LOGIN = 160654;
  static constexpr int USER_LOGOUT = 160671;
  static constexpr int SHAKE_DEVICE = 160674;
  static constexpr int AND_ENTER = 161095;
  static constexpr int IOS_ENTER = 161153;
  static constexpr int UNKNOW_ENTER = 161153;
  static constexpr int AND_SCREEN_SIZE = 161096;
  static constexpr int IOS_SCREEN_SIZE = 161097;
  static constexpr int IOS_CRASH = 161135;
  static constexpr int AND_CRASH = 161136;
  static constexpr int AND_PAY = 161224;
  static constexpr int IOS_PAY = 161225;
  static constexpr int AND_OPEN_PAY = 161226;
  static constexpr int IOS_OPEN_PAY = 161227;
  static constexpr int AND_PARLO_SHARE = 161228;
  static constexpr int IOS_PARLO_SHARE = 161229;
  static constexpr int ACTIVIEY = 161232;
  static constexpr int SKYWHEEL = 161233;
  static constexpr int UIWINDOW_OPEN = 161234;
  static constexpr int IOS_ERROR_PAY = 161235;
  static constexpr int TEXTURE_CRASH = 161237;
  static constexpr int REQUEST_ERR = 161239;
  static constexpr int AND_LOGIN_FLOW = 161241;
  static constexpr int IOS_LOGIN_FLOW = 161243;

  // Start-up milestones. Launch and application object.
  static constexpr int LOGIN_FLOW_STARTUP = 1;
  static constexpr int LOGIN_FLOW_APP_STARTUP = 2;
  static constexpr int LOGIN_FLOW_INIT_UTILS = 5;
  static constexpr int LOGIN_FLOW_NATIVE_ANDEXTENSION = 8;
  static constexpr int LOGIN_FLOW_GLINT_STARTUP = 3;
  static constexpr int LOGIN_FLOW_LOGIN_ASSETS_COMPLETE = 4;
  static constexpr int LOGIN_FLOW_STARTUP_LOGIN = 11;

  // Login.
  static constexpr int SHOW_VL_LOGO = 39;
  static constexpr int SHOW_LOGIN_DIALOG = 52;
  static constexpr int SHOW_RELOGIN = 51;
  static constexpr int LOGIN_VANTLOCK_GETIPSIG = 57;
  static constexpr int LOGIN_VANTLOCK_UNIFY = 58;
  static constexpr int LOGIN_FLOW_LOGIN_STATUP = 13;
  static constexpr int LOGIN_FLOW_LOAD_ASSETS = 14;

  // The network flow and the failures of its steps.
  static constexpr int LOGIN_FLOW_GMAE_WORK_STARTUP = 16;
  static constexpr int LOGIN_FLOW_GMAE_WORK_REPORT = 19;
  static constexpr int LOGIN_FLOW_GET_DEVICEINFO = 20;
  static constexpr int LOGIN_FLOW_GMAE_WORK_NET_COMPLETE = 25;
  static constexpr int LOGIN_FLOW_GMAE_WORK_QUEUE_FAILED = 18;
  static constexpr int LOGIN_EMBERVAR_UNREGISTER = 54;
  static constexpr int LOGIN_EMBERVAR_HELP_REGISTER_FAIL = 55;
  static constexpr int LOGIN_EMBERVAR_THOER_FAIL = 56;
  static constexpr int LOGIN_FLOW_LOAD_EMBERVAR_FAILED = 32;
  static constexpr int LOGIN_FLOW_LOAD_ADDON_FAILED = 33;
  static constexpr int LOGIN_FLOW_LOAD_DATA_FAILED = 34;
  static constexpr int LOGIN_FLOW_LOAD_ACTIVITYINFO_FAILED = 62;
  static constexpr int LOGIN_FLOW_LOAD_COOPERATICEINFO_FAILED = 63;
  static constexpr int ENTER_GAME_ERROR = 36;

  // After the network flow.
  static constexpr int LOGIN_FLOW_GMAE_WORK_PRELOAD_COMPLETE = 21;
  static constexpr int LOGIN_FLOW_GMAE_WORK_PRELOAD_FAILED = 22;
  static constexpr int LOAD_FRIENDS_PRE_ERROR = 44;
  static constexpr int LOGIN_FLOW_GMAE_WORK_STARTUP_RESLOAD = 23;
  static constexpr int LOGIN_FLOW_GMAE_WORK_INT_COMPLETE = 24;
  static constexpr int LOGIN_FLOW_GMAE_WORK_LOAD_ASSETS_COMPLETE = 26;
  static constexpr int LOAD_MD_SCRIPT = 61;
  static constexpr int LOGIN_FLOW_GMAE_WORK_INIT_MAINSCENES = 27;
  static constexpr int LOGIN_FLOW_GMAE_WORK_INIT_SKYWHEEL = 28;

  // Just before each module is loaded.
  static constexpr int LOAD_MD_PRESON = 45;
  static constexpr int LOAD_MD_ACTIVITY = 46;
  static constexpr int LOAD_MD_FRIENDS = 50;
  static constexpr int LOAD_MD_UITOOLS = 49;
  static constexpr int LOAD_MD_WAREHOUSE = 48;
  static constexpr int LOAD_MD_SHOP = 47;

  // In the game.
  static constexpr int SHOW_CLOUD_CARTOON = 38;
  static constexpr int SHOW_NEW_PLAYER = 37;
  static constexpr int LOGIN_COMPLETE_ENTER_GAME = 10000;
  static constexpr int LOGIN_GUEST_ENTER_GAME = 10002;

  // The run went to the background or was closed on purpose.
  static constexpr int APP_EXIT = 10001;

  // What reportFlag() gives when its store cannot be opened.
  static constexpr int LOGIN_FLOW_CREATE_SO_FAILED = 15;
};

}  // namespace tillora
