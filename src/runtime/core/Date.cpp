/*
 * Converts between milliseconds since 1970 and calendar fields with the C time library, and reads
 * short date texts. fieldsAt and timeOf take the library function as a parameter, so local time
 * and UTC share the arithmetic around it. parse fills in a Date and sends it through time(), so a
 * text is taken as local time.
 */
#include "runtime/core/Date.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr double kMaxTime = 8.64e15;
constexpr int kTmBaseYear = 1900;

Date fieldsAt(double time, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  // Not-a-number fails the comparison as well, so it becomes 0 like an infinite time.
  const double whole = std::abs(time) <= kMaxTime ? std::trunc(time) : 0;
  // Rounds down, not towards zero, so that milliseconds stay within 0 to 999 before 1970 too: -1
  // gives second -1 and millisecond 999.
  const std::time_t seconds = toInt64(std::floor(whole / 1000));
  std::tm fields{};
  convert(&seconds, &fields);
  return {.year = fields.tm_year + kTmBaseYear,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hours = fields.tm_hour,
          .minutes = fields.tm_min,
          .seconds = fields.tm_sec,
          .milliseconds = toInt(whole - 1000.0 * seconds),
          .weekday = fields.tm_wday};
}

double timeOf(const Date& date, std::time_t (*convert)(std::tm*)) {
  // The -1 in tm_isdst lets mktime work out whether daylight saving time applies. Month and year
  // are shifted as doubles, so extreme values cannot overflow an int.
  std::tm fields{.tm_sec = date.seconds,
                 .tm_min = date.minutes,
                 .tm_hour = date.hours,
                 .tm_mday = date.day,
                 .tm_mon = toInt(date.month - 1.0),
                 .tm_year = toInt(static_cast<double>(date.year) - kTmBaseYear),
                 .tm_isdst = -1};
  // std::tm has no milliseconds, so they are added afterwards; 1500 simply adds a second and a
  // half.
  return 1000.0 * convert(&fields) + date.milliseconds;
}

// The numbers of "8:05" or "2024/3/9"; none when a piece is anything but digits.
std::vector<int> numbersIn(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, separator)) {
    // Being unsigned and 16 bits wide, it makes from_chars refuse a minus sign and anything above
    // 65535.
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    if (error != std::errc() || end != piece.data() + piece.size()) return {};
    numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

Date Date::now() { return at(loop().wallTime()); }
Date Date::at(double time) { return fieldsAt(time, localtime_r); }
Date Date::atUtc(double time) { return fieldsAt(time, gmtime_r); }
double Date::time() const { return timeOf(*this, std::mktime); }
double Date::timeUtc() const { return timeOf(*this, timegm); }

double Date::parse(std::string_view text) {
  const std::string trimmed = trim(text);
  const size_t gap = trimmed.find_first_of(" T");
  const std::vector<int> day = numbersIn(replaceAll(trimmed.substr(0, gap), "-", "/"), "/");
  std::vector<int> clock = numbersIn(gap == std::string::npos ? "0:0" : trim(trimmed.substr(gap + 1)), ":");
  // numbersIn answers an empty list for a bad piece, so checking the sizes also catches text that
  // is not a number.
  if (day.size() != 3 || clock.size() < 2 || clock.size() > 3) return kNaN;
  clock.resize(3);
  // A first number above 31 can only be a year: 2024/3/9 is year first, 3/9/2024 month first.
  // Ranges are not checked, so 2/30/2024 carries over to 1 March.
  const bool yearFirst = day[0] > 31;
  return Date{.year = day[yearFirst ? 0 : 2],
              .month = day[yearFirst ? 1 : 0],
              .day = day[yearFirst ? 2 : 1],
              .hours = clock[0],
              .minutes = clock[1],
              .seconds = clock[2]}
      .time();
}

}  // namespace tillora
