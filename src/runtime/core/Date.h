// Calendar dates. A time is milliseconds since 1970; the fields are in the device's time zone unless said otherwise.
#pragma once

#include <string_view>

namespace tillora {

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
  int weekday = 4;  // 0 is Sunday. Ignored by time().

  static Date now();
  // A time that is not finite or out of range counts as 0.
  static Date at(double time);
  static Date atUtc(double time);
  // The time of "2024/3/9", "2024-03-09 8:00" or "3/9/2024 08:00:05", or not-a-number.
  static double parse(std::string_view text);

  // Fields out of range carry over: day 32 of January is 1 February.
  double time() const;
  double timeUtc() const;
};

}  // namespace tillora
