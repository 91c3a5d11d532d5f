/*
 * Converts between doubles, integers and text, with a defined result where a plain cast would have
 * none. The take functions eat their part from the front of a string_view, and the three parsers
 * trim the text, take a sign and then a number. parseNumber demands that nothing is left over,
 * while parseInt and parseFloat ignore the rest.
 */
#include "runtime/core/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/core/Text.h"

namespace tillora {
namespace {

// From this size on a number is written with an exponent, and so is one with this many zeros after the point.
constexpr int kMaxPlainDigits = 21, kMaxLeadingZeros = 6;
constexpr int kMaxDecimals = 20, kMaxRadix = 36;

// A character that is neither digit nor letter gives 36, which is below no radix and so ends a run
// of digits. Setting bit 0x20 folds capitals onto small letters.
int digitValue(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  const int letter = character | 0x20;
  return letter >= 'a' && letter <= 'z' ? letter - 'a' + 10 : kMaxRadix;
}

// Each take function removes what it reads from the front of the text.
double takeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
  if (!text.starts_with("0x") && !text.starts_with("0X")) return false;
  text.remove_prefix(2);
  return true;
}

double takeWhole(std::string_view& text, int radix) {
  if (text.empty() || digitValue(text.front()) >= radix) return kNaN;
  long double number = 0;
  for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1)) {
    number = number * radix + digitValue(text.front());
  }
  // Casting a value beyond the range of double would be undefined, so it becomes infinity first.
  return number > std::numeric_limits<double>::max() ? kInfinity : static_cast<double>(number);
}

double takeDecimal(std::string_view& text) {
  constexpr std::string_view kInfinityText = "Infinity";
  if (text.starts_with(kInfinityText)) {
    text.remove_prefix(kInfinityText.size());
    return kInfinity;
  }
  // from_chars would also accept inf, nan and a second minus, so these are turned away beforehand.
  if (text.empty() || (digitValue(text.front()) > 9 && text.front() != '.')) return kNaN;
  double number = kNaN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const std::string_view read(text.data(), end);
  text.remove_prefix(read.size());
  // from_chars leaves the number unset when it is out of range, so the text itself must tell too
  // large from too small: 1e400 gives infinity, 1e-400 gives 0.
  if (error != std::errc::result_out_of_range) return number;
  return contains(read, "-") || read.starts_with("0.") ? 0 : kInfinity;
}

// Adds one to the last digit of a decimal number.
void increment(std::string& digits) {
  // Carries leftward past the point: 1.99 becomes 2.00. If every digit was a 9, as in 9.9, the
  // zeros get a 1 in front: 10.0.
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit == '.') continue;
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, "1");
}

}  // namespace

int32_t toInt(double number) { return static_cast<int32_t>(toUint(number)); }

uint32_t toUint(double number) {
  if (!std::isfinite(number)) return 0;
  // Below 2^62 the number fits int64_t, and narrowing drops multiples of 2^32: 2^32 + 5 gives 5.
  // For larger ones fmod, which is exact and keeps the sign, wraps first.
  return static_cast<uint32_t>(static_cast<int64_t>(std::abs(number) < 0x1p62 ? number : std::fmod(number, 0x1p32)));
}

int64_t toInt64(double number) {
  if (std::isnan(number)) return 0;
  // The largest int64_t, 2^63 - 1, has no exact double, so the test is against 2^63 itself.
  if (number >= 0x1p63) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::max(number, -0x1p63));
}

double roundHalfUp(double number) {
  const double below = std::floor(number);
  return number - below >= 0.5 ? below + 1 : below;
}

std::string toText(double number) {
  if (std::isnan(number)) return "NaN";
  if (number < 0) return "-" + toText(-number);
  if (std::isinf(number)) return "Infinity";
  if (number < 0x1p53 && number == std::floor(number)) return std::to_string(static_cast<int64_t>(number));

  char buffer[32];
  const std::string_view shortest(buffer,
                                  std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr);
  const std::string_view mantissa = shortest.substr(0, shortest.find('e'));
  // The exponent comes with a sign and leading zeros: 0.28 is printed as 2.8e-01, which gives
  // mantissa 2.8 and exponent -1.
  const int exponent = toInt(parseInt(shortest.substr(mantissa.size() + 1)));
  if (exponent >= kMaxPlainDigits || exponent < -kMaxLeadingZeros) return fmt::format("{}e{:+}", mantissa, exponent);

  std::string digits = replaceFirst(mantissa, ".", "");
  if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
  const size_t point = exponent + 1;
  // 1.2345e+03 has the digits 12345 and the point at 4, giving 1234.5. For 1e+20 the point lies at
  // 21, so 20 zeros are appended.
  return point < digits.size() ? digits.insert(point, ".") : digits.append(point - digits.size(), '0');
}

std::string toFixed(double number, int decimals) {
  // Written as a negation so that not-a-number is caught too.
  if (!(std::abs(number) < 1e21)) return toText(number);
  // Printing rounds halves to even, so print more digits than a double has and round those.
  constexpr int kExtraDigits = 25;
  std::string digits = fmt::format("{:.{}f}", std::abs(number), std::clamp(decimals, 0, kMaxDecimals) + kExtraDigits);
  // The first extra digit decides. At two decimals 0.125 has a 5 there, so 0.12 becomes 0.13,
  // while 1.005 is stored as 1.00499... and stays 1.00.
  const bool roundUp = digits[digits.size() - kExtraDigits] >= '5';
  digits.resize(digits.size() - kExtraDigits);
  if (digits.ends_with('.')) digits.pop_back();
  if (roundUp) increment(digits);
  // The sign waits until after rounding, so -0.001 at two decimals is 0.00 without a minus.
  return number < 0 && digits.find_first_not_of("0.") != std::string::npos ? "-" + digits : digits;
}

double parseNumber(std::string_view text) {
  const std::string trimmed = trim(text);
  if (trimmed.empty()) return 0;
  std::string_view rest = trimmed;
  const double sign = takeSign(rest);
  const double number = takeHexPrefix(rest) ? takeWhole(rest, 16) : takeDecimal(rest);
  return rest.empty() ? sign * number : kNaN;
}

double parseInt(std::string_view text, int radix) {
  if (radix < 0 || radix == 1 || radix > kMaxRadix) return kNaN;
  const std::string trimmed = trim(text);
  std::string_view rest = trimmed;
  const double sign = takeSign(rest);
  // With radix 10 the prefix stays, and 0x10 gives 0 because reading stops at the x.
  if ((radix == 0 || radix == 16) && takeHexPrefix(rest)) radix = 16;
  return sign * takeWhole(rest, radix == 0 ? 10 : radix);
}

double parseFloat(std::string_view text) {
  const std::string trimmed = trim(text);
  std::string_view rest = trimmed;
  const double sign = takeSign(rest);
  return sign * takeDecimal(rest);
}

}  // namespace tillora
