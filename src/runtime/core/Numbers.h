// Conversions between reals, integers and text that are defined for every input. Use these, never a cast, on a number
// that came from outside or from a division.
#pragma once

#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace tillora {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kPi = std::numbers::pi;

// Cut toward zero and wrapped; not-a-number and the infinities give 0.
int32_t toInt(double number);
uint32_t toUint(double number);
// Cut toward zero and clamped; not-a-number gives 0.
int64_t toInt64(double number);
// To the nearest whole number, halves upward: -2.5 gives -2.
double roundHalfUp(double number);

// The shortest text that reads back as the same number: "4", "0.28", "1e+21", "NaN".
std::string toText(double number);
// With exactly `decimals` decimals, halves rounded up.
std::string toFixed(double number, int decimals);

// The whole text as a decimal or "0x" number, white space around it allowed. Empty gives 0, anything else not-a-number.
double parseNumber(std::string_view text);
// The number that the text begins with, or not-a-number. Radix 0 means 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);
double parseFloat(std::string_view text);

constexpr double degreesToRadians(double degrees) { return degrees * kPi / 180; }
constexpr double radiansToDegrees(double radians) { return radians * 180 / kPi; }

}  // namespace tillora
