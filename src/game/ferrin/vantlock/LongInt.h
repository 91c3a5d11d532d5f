// Arithmetic on texts of bits, most significant first, of any length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tillora::vantlock {

struct LongInt {
  // Four bits for each digit. What is no hexadecimal digit counts as 0.
  static std::string HextoBin(std::string_view num);
  // These two give no leading zeros, so 0 is the empty text.
  static std::string DectoBin(uint64_t num);
  static std::string BintoHex(std::string_view num);
  // `mode` is '&', '|' or '^'. The result is as long as the longer operand.
  static std::string binOperator(std::string_view bin1, std::string_view bin2, char mode = '&');
  // To the left, or with a negative `move` to the right.
  static std::string binMove(std::string_view num, int move);
};

}  // namespace tillora::vantlock
