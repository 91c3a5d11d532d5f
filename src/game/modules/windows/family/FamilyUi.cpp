/*
 * Turns the family service's loose values into numbers, texts and dates, and writes to children of
 * a clip that are found by path. Numbers fall back to 0 when the data is missing or malformed, and
 * the setters act only on a child that is there and of the right kind. The time helpers share one
 * conversion, so they agree on the time zone.
 */
#include "game/modules/windows/family/FamilyUi.h"

#include <cmath>

#include "game/ferrin/vantlock/StringUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Date.h"
#include "runtime/core/Text.h"
#include "runtime/display/Container.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora::family {
namespace {

Date localTime(double seconds) { return Date::at(std::floor(seconds) * 1000); }

}  // namespace

int rowAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  // Rows end at 99: three digits give 0, not a shortened number.
  if (digits.empty() || digits.size() > 2) return 0;
  int row = 0;
  for (const char digit : digits) {
    // One other character spoils the whole name, so "btnTaskOK3a" gives 0, not 3.
    if (digit < '0' || digit > '9') return 0;
    row = row * 10 + (digit - '0');
  }
  return row;
}

// The map test comes first, so that the field is read only from a map.
bool succeeded(const Value& answer) { return answer.isMap() && answer["ecode"].looseEquals(0); }

int64_t num(const Value& record, std::string_view field) {
  if (!record.isMap()) return 0;
  const Value value = record[field];
  const double number = value.toNumber();
  // Beyond what a whole number of the service can be, as from a damaged answer.
  constexpr double kLargest = 9.0e15;
  // NaN and infinity are turned away too, because casting them to a whole number is undefined. The
  // fraction is cut toward zero: -3.9 gives -3.
  return std::isfinite(number) && std::abs(number) < kLargest ? static_cast<int64_t>(std::trunc(number)) : 0;
}

std::string show(const Value& value) { return value.isNone() ? "" : value.toText(); }

std::string unescape(std::string_view text) { return StringUtil::htmlUnescape(text); }

std::string escape(std::string_view text) { return StringUtil::htmlEscape(vantlock::StringUtil::trim(text)); }

void setText(const Container& parent, std::string_view path, std::string_view text) {
  if (auto field = parent.find(path).as<TextField>()) field->setText(text);
}

void setVisible(const Container& parent, std::string_view path, bool visible) {
  if (auto child = parent.find(path)) child->setVisible(visible);
}

void setFrame(const Container& parent, std::string_view path, int frame) {
  if (auto clip = parent.find(path).as<MovieClip>()) clip->gotoAndStop(frame);
}

void setEnabled(const Container& parent, std::string_view path, bool enabled) {
  if (auto child = parent.find(path)) StyleUtil::setEnabled(child, enabled);
}

Ref<MovieClip> clipAt(const Container& parent, std::string_view path) { return parent.find(path).as<MovieClip>(); }

std::string monthDayHour(int64_t seconds) {
  const Date parts = localTime(static_cast<double>(seconds));
  return std::to_string(parts.month) + "月" + std::to_string(parts.day) + "日" + std::to_string(parts.hours) + "时";
}

bool sameMonth(double first, double second) {
  const Date a = localTime(first);
  const Date b = localTime(second);
  // The year counts as well, or March of two different years would match.
  return a.year == b.year && a.month == b.month;
}

int localHour(double seconds) { return localTime(seconds).hours; }

}  // namespace tillora::family
