// The digest from which the account login derives its password keys.
#pragma once

#include "runtime/core/Codecs.h"

namespace tillora::vantlock {

struct MD5 {
  static constexpr int HASH_SIZE = 16;

  static Bytes hash(std::string_view src) { return md5(src); }
  static int getInputSize() { return 64; }
  static int getHashSize() { return HASH_SIZE; }
  static std::string toString() { return "md5"; }
};

}  // namespace tillora::vantlock
