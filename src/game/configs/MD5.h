// The digest with which the sea's reports are signed.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

struct MD5 {
  // In lower-case hexadecimal. The server hashes the low byte of each UTF-16 unit, not the UTF-8 bytes.
  static std::string calculate(std::string_view src);
};

}  // namespace tillora
