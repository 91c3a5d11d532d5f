// What the growth rules of crops and fish share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora::growth {

// Countdowns take the planting to be this many seconds earlier than it was.
inline constexpr double kHeadStart = 30;
// What the countdown of something ripe reads.
inline constexpr std::string_view kRipeText = "( 成熟期 )  00:00";

// The pieces of a record's comma list; none when it is missing or empty.
std::vector<std::string> commaList(const Value& field);
// The address of one of the pictures in a record's "asset_id", or the empty text.
std::string pictureUrl(const Value& record, std::string_view key);
// "01:05".
std::string clockText(double hours, double minutes);

}  // namespace tillora::growth
