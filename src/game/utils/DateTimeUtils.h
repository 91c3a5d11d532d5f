// Plain date and time texts, of the device's clock where no date is given.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Date.h"

namespace tillora {

struct DateTimeUtils {
  static bool isLeapYear(int year);
  // "2026-06-15" and "12:00:00".
  static std::string formatDate(const Date& date, std::string_view separator = "-");
  static std::string formatTime(const Date& date);
  static std::string getDate();
  static std::string getTime();
  // The two with nothing between them.
  static std::string getDateTime();
  // Minutes and seconds: "75:05".
  static std::string formatSecond(double seconds);
  static std::string formatMillisecond(double milliseconds);
  // Year, month, day, hour, minute and millisecond, unpadded and unseparated.
  static std::string getTimeString();
  // Midnight of "2026-6-15".
  static Date parseDate(std::string_view text);
};

}  // namespace tillora
