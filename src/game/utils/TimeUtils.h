// Validity windows of configured content, and countdown and date texts. Times are seconds since 1970 unless said
// otherwise, and dates are in the device's time zone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tillora {

struct TimeUtils {
  // Whether the last server time received lies in the window: "2026/6/1 10:00:00" (from then on), two such joined by
  // "-", or two times of day joined by "-" (daily, across midnight when the second is not the later).
  static bool checkVaild(std::string_view window);
  static bool checkVaildTime(std::string_view start, std::string_view end, double serverTime);
  static bool checkIsSameDay(double t1, double t2);

  // Countdowns. A zero day, hour or minute part is left out when `len` is below 4, 3 or 2; `isFull` pads with zeros.
  // "01天 01:01:01".
  static std::string formatTimeCount(int seconds, int len = 4, bool isFull = true);
  // "1天 1:1:01": only the seconds are padded.
  static std::string formatTimeCount2(int seconds, int len = 4, bool isFull = true);
  // "100:00:00".
  static std::string formatTimeByHour(uint32_t seconds, int len = 4, bool isFull = true);
  // "24小时", "1天1小时", "1天24小时".
  static std::string formatDayByHour(uint32_t hours);

  // "06-15 12:00" or "2026-06-15 12:00".
  static std::string formatTimeToString(double seconds, bool hasYear = false);
  // "2026年6月15日"; any other format adds "12时0分0秒".
  static std::string getDateFormatStr(double milliseconds, std::string_view format = "yynndd");
  // The device's year, month, day, hour and minute.
  static std::string getNowTime(std::string_view separator = "");
  // At least two characters.
  static std::string formatLen(int n);
};

}  // namespace tillora
