/*
 * Formats and parses date and time texts. The methods without a date read the clock and mostly
 * pass it to the formatting ones, and formatMillisecond() reduces its value to whole seconds for
 * formatSecond().
 */
#include "game/utils/DateTimeUtils.h"

#include <fmt/core.h>

#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {

// Years that end a century are tested against 400, the others against 4: 1900 is no leap year,
// 2000 is.
bool DateTimeUtils::isLeapYear(int year) { return year % (year % 100 == 0 ? 400 : 4) == 0; }

std::string DateTimeUtils::formatDate(const Date& date, std::string_view separator) {
  return fmt::format("{1}{0}{2:02}{0}{3:02}", separator, date.year, date.month, date.day);
}

std::string DateTimeUtils::formatTime(const Date& date) {
  return fmt::format("{:02}:{:02}:{:02}", date.hours, date.minutes, date.seconds);
}

std::string DateTimeUtils::getDate() { return formatDate(Date::now()); }
std::string DateTimeUtils::getTime() { return formatTime(Date::now()); }
std::string DateTimeUtils::getDateTime() { return getDate() + getTime(); }

std::string DateTimeUtils::formatSecond(double seconds) {
  // There is no part for hours, so minutes run past 59: 4505 seconds give 75 and 4505 % 60 = 5.
  return fmt::format("{:02}:{:02}", toInt64(std::floor(seconds / 60)), toInt64(seconds) % 60);
}

std::string DateTimeUtils::formatMillisecond(double milliseconds) {
  // Part seconds are dropped: 1999 gives "00:01".
  return formatSecond(std::floor(milliseconds / 1000));
}

std::string DateTimeUtils::getTimeString() {
  const Date now = Date::now();
  return fmt::format("{}{}{}{}{}{}", now.year, now.month, now.day, now.hours, now.minutes, now.milliseconds);
}

Date DateTimeUtils::parseDate(std::string_view text) {
  auto pieces = split(text, "-");
  // Makes the three reads below valid for a text with fewer parts, and drops any beyond the third.
  pieces.resize(3);
  const auto piece = [&](size_t index) { return toInt(parseInt(pieces[index], 10)); };
  return Date::at(Date{.year = piece(0), .month = piece(1), .day = piece(2)}.time());
}

}  // namespace tillora
