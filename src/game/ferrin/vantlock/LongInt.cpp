#include "game/ferrin/vantlock/LongInt.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora::vantlock {

std::string LongInt::HextoBin(std::string_view num) {
  std::string bits;
  for (size_t i = 0; i < num.size(); ++i) bits += fmt::format("{:04b}", toInt(parseInt(num.substr(i, 1), 16)));
  return bits;
}

std::string LongInt::DectoBin(uint64_t num) { return num == 0 ? "" : fmt::format("{:b}", num); }

std::string LongInt::BintoHex(std::string_view num) {
  std::string hex;
  int digit = 0;
  for (size_t i = 0; i < num.size(); ++i) {
    digit = digit << 1 | (num[i] == '1');
    const bool digitIsWhole = (num.size() - i) % 4 == 1;
    if (digitIsWhole && (digit != 0 || !hex.empty())) hex += "0123456789ABCDEF"[std::exchange(digit, 0)];
  }
  return hex;
}

std::string LongInt::binOperator(std::string_view bin1, std::string_view bin2, char mode) {
  const int length = static_cast<int>(std::max(bin1.size(), bin2.size()));
  std::string bits = padLeft(bin1, length);
  const std::string other = padLeft(bin2, length);
  for (int i = 0; i < length; ++i) {
    const bool a = bits[i] == '1', b = other[i] == '1';
    bits[i] = (mode == '|' ? a || b : mode == '^' ? a != b : a && b) ? '1' : '0';
  }
  return bits;
}

std::string LongInt::binMove(std::string_view num, int move) {
  if (move >= 0) return std::string(num) + std::string(move, '0');
  return "0" + std::string(num.substr(0, std::max<int64_t>(std::ssize(num) + move, 0)));
}

}  // namespace tillora::vantlock
