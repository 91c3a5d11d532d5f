// The names of the variables that every activity has. CACHE, RANDOM and COMPARE_VERSION begin longer names.
#pragma once

#include <string_view>

namespace tillora {

// Spells the variable names as the activities' functions use them. The constant's name and its
// text often differ in more than case: CURRENT_FARM_UIN is "farm_uin" and CENTER_X is "x_center".
// A constant can be renamed freely, but a changed text no longer matches the functions that use
// it.
struct ConfigurableActivityRuntimeDataKey {
  static constexpr std::string_view SELF_UIN = "self_uin";
  static constexpr std::string_view SELF_UID = "self_uid";
  static constexpr std::string_view SELF_LV = "self_lv";
  static constexpr std::string_view SELF_MONEY = "self_money";
  static constexpr std::string_view SELF_EXP = "self_exp";
  static constexpr std::string_view SELF_CASH = "self_cash";
  static constexpr std::string_view CURRENT_FARM_UIN = "farm_uin";
  static constexpr std::string_view CURRENT_FARM_UID = "farm_uid";
  static constexpr std::string_view IS_HOST = "isHost";
  static constexpr std::string_view CENTER_X = "x_center";
  static constexpr std::string_view CENTER_Y = "y_center";
  static constexpr std::string_view APP_VERSION = "app_version";
  // Not to be confused with the action type "compareVersion".
  static constexpr std::string_view COMPARE_VERSION = "compare_version";
  static constexpr std::string_view OS_TYPE = "os_type";
  static constexpr std::string_view PLATFORM = "os_platform";
  static constexpr std::string_view CACHE = "cache";
  static constexpr std::string_view RANDOM = "random";
  static constexpr std::string_view CUR_Date = "curDate";
  static constexpr std::string_view CUR_TIME = "curTime";
  static constexpr std::string_view CUR_SEC = "curSec";
};

}  // namespace tillora
