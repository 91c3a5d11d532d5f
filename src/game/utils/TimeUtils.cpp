/*
 * Tests whether a time lies in a configured window, and writes durations and dates as text. The
 * window checks turn both bounds into seconds through secondsOf() and include the start but not
 * the end. The countdown methods split off the days, or leave them in the hours, and pass the rest
 * to clockPart(); they differ in which parts are padded and when a zero part is shown.
 */
#include "game/utils/TimeUtils.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/app/Consts.h"
#include "game/utils/DateTimeUtils.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

double secondsOf(std::string_view dateTime) { return Date::parse(dateTime) / 1000; }

// A width of 1 adds nothing, since a number has at least one digit.
std::string number(int64_t value, bool padded) { return padLeft(std::to_string(value), padded ? 2 : 1); }

// One of a countdown's larger units with its suffix.
std::string countdownUnit(int64_t value, std::string_view suffix, bool shownWhenZero, bool padded) {
  return value > 0 || shownWhenZero ? number(value, padded).append(suffix) : "";
}

std::string clockPart(int64_t seconds, int len, bool padLarger, bool padSeconds) {
  // The hours are not wrapped at 24, so 360000 seconds give "100:00:00". Callers that show days
  // pass only the remainder of the day.
  return countdownUnit(seconds / kHour, ":", len >= 3, padLarger) +
         countdownUnit(seconds % kHour / kMinute, ":", len >= 2, padLarger) + number(seconds % kMinute, padSeconds);
}

}  // namespace

bool TimeUtils::checkVaild(std::string_view window) {
  const double now = Consts::serviceTime;
  const auto bounds = split(window, "-");
  if (bounds.size() == 1) return secondsOf(bounds[0]) <= now;

  // A slash in the second bound marks full dates. Without one, both bounds are times of day and
  // get today's date in front, so that they parse as instants.
  const bool isDaily = !contains(bounds[1], "/");
  const std::string day = isDaily ? DateTimeUtils::formatDate(Date::now(), "/") + " " : "";
  const double start = secondsOf(day + bounds[0]);
  const double end = secondsOf(day + bounds[1]);
  // Has to come before the comparisons: with an unreadable start, the daily case below would still
  // accept any time before the end.
  if (std::isnan(start) || std::isnan(end)) return false;
  if (start < end) return start <= now && now < end;
  // A daily window from 22:00 to 6:00 accepts 23:00 by the first test and 5:00 by the second, but
  // not noon; with equal times it is open all day. Two full dates in reverse order are read the
  // other way round, and two equal ones accept nothing.
  return isDaily ? now >= start || now < end : end <= now && now < start;
}

bool TimeUtils::checkVaildTime(std::string_view start, std::string_view end, double serverTime) {
  return secondsOf(start) <= serverTime && serverTime < secondsOf(end);
}

bool TimeUtils::checkIsSameDay(double t1, double t2) {
  const Date a = Date::at(t1 * 1000), b = Date::at(t2 * 1000);
  // Compares calendar fields, not the distance: 23:59 and 0:01 are two minutes apart and still
  // different days.
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string TimeUtils::formatTimeCount(int seconds, int len, bool isFull) {
  // A countdown that has run out stays at zero; with the defaults it reads "00天 00:00:00".
  seconds = std::max(seconds, 0);
  return countdownUnit(seconds / kDay, "天 ", len >= 4, isFull) + clockPart(seconds % kDay, len, isFull, isFull);
}

std::string TimeUtils::formatTimeCount2(int seconds, int len, bool isFull) {
  seconds = std::max(seconds, 0);
  // Here isFull also decides whether zero days are shown: 3661 seconds give "0天 1:1:01" with it
  // and "1:1:1" without.
  return countdownUnit(seconds / kDay, "天 ", isFull && len >= 4, false) +
         clockPart(seconds % kDay, len, false, isFull);
}

std::string TimeUtils::formatTimeByHour(uint32_t seconds, int len, bool isFull) {
  return clockPart(seconds, len, isFull, isFull);
}

std::string TimeUtils::formatDayByHour(uint32_t hours) {
  if (hours <= 24) return fmt::format("{}小时", hours);
  // Whole days are written with 24 hours left over, so that no text ends in zero hours: 48 gives
  // 48 / 24 - 1 = 1 day and 24 hours, 49 gives 2 days and 1 hour.
  if (hours % 24 == 0) return fmt::format("{}天24小时", hours / 24 - 1);
  return fmt::format("{}天{}小时", hours / 24, hours % 24);
}

std::string TimeUtils::formatTimeToString(double seconds, bool hasYear) {
  const Date date = Date::at(seconds * 1000);
  const std::string year = hasYear ? fmt::format("{}-", date.year) : "";
  return fmt::format("{}{:02}-{:02} {:02}:{:02}", year, date.month, date.day, date.hours, date.minutes);
}

std::string TimeUtils::getDateFormatStr(double milliseconds, std::string_view format) {
  const Date date = Date::at(milliseconds);
  std::string text = fmt::format("{}年{}月{}日", date.year, date.month, date.day);
  if (format != "yynndd") text += fmt::format("{}时{}分{}秒", date.hours, date.minutes, date.seconds);
  return text;
}

std::string TimeUtils::getNowTime(std::string_view separator) {
  const Date now = Date::now();
  return join({DateTimeUtils::formatDate(now, separator), formatLen(now.hours), formatLen(now.minutes)}, separator);
}

std::string TimeUtils::formatLen(int n) { return number(n, true); }

}  // namespace tillora
