#include "game/configs/MD5.h"

#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"

namespace tillora {

std::string MD5::calculate(std::string_view src) {
  Bytes bytes;
  for (char16_t unit : toUtf16(src)) bytes.push_back(static_cast<char>(unit & 0xff));
  return md5Hex(bytes);
}

}  // namespace tillora
