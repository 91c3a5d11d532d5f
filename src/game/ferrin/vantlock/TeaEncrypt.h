// The account login's cipher: TEA cut to 16 cycles, in a padded feedback mode. It does not authenticate, so a wrong key
// gives wrong bytes and no error. A key that is not 16 bytes long throws FormatError.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ByteArray.h"

namespace tillora::vantlock {

struct TeaEncrypt {
  static constexpr int ROUNDS = 16;
  static constexpr uint32_t DELTA = 0x9e3779b9;
  static constexpr size_t SALT_LEN = 2;
  static constexpr size_t ZERO_LEN = 7;

  TeaEncrypt() = delete;

  static Bytes encrypt(std::string_view pInBuf, std::string_view pKey);
  // Throws FormatError for a length that no ciphertext has.
  static Bytes decrypt(std::string_view pInBuf, std::string_view pKey);

  // The parentheses keep the system's macros of these names away.
  static uint32_t(htonl)(uint32_t v) { return __builtin_bswap32(v); }
  static uint16_t(htons)(uint16_t v) { return __builtin_bswap16(v); }
  // A padding byte: 50 to 127.
  static int rand();
};

}  // namespace tillora::vantlock
