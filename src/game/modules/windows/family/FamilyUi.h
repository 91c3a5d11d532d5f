// Small helpers that the family screens share for filling the named children of their clips and reading the loose
// records of the family service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class Container;
class DisplayObject;
class MovieClip;

namespace family {

// The answer of the family service: `ecode` 0.
bool succeeded(const Value& answer);
// The number that follows a prefix in a control's name, as 3 in "btnTaskOK3"; 0 when none does.
int rowAfter(std::string_view name, std::string_view prefix);
// A whole number of a record, which may come as a number or as text; 0 when missing.
int64_t num(const Value& record, std::string_view field);
// A number or a text as the screens show it.
std::string show(const Value& value);
// What a kept text looks like to the player: the markup entities of the family service turned back into characters.
std::string unescape(std::string_view text);
// A typed text as it is kept: without white space at both ends and with the markup characters escaped.
std::string escape(std::string_view text);

// These leave a child that the clip does not have alone.
void setText(const Container& parent, std::string_view path, std::string_view text);
void setVisible(const Container& parent, std::string_view path, bool visible);
void setFrame(const Container& parent, std::string_view path, int frame);
void setEnabled(const Container& parent, std::string_view path, bool enabled);
Ref<MovieClip> clipAt(const Container& parent, std::string_view path);

// "3月7日9时" of a server time, in the device's time zone.
std::string monthDayHour(int64_t seconds);
// Same calendar month in the device's time zone.
bool sameMonth(double first, double second);
// The hour of the day in the device's time zone.
int localHour(double seconds);

}  // namespace family
}  // namespace tillora
