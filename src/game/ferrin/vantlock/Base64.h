// Base64 as the account login uses it, and the random key of its envelopes.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Codecs.h"
#include "runtime/core/Random.h"

namespace tillora::vantlock {

struct Base64 {
  static constexpr std::string_view version = "1.0.0";

  Base64() = delete;

  static std::string encode(std::string_view text) { return base64Encode(text); }
  static std::string encodeByteArray(const ByteArray& bytes) { return encode(bytes.bytes()); }
  static std::string encode2(const ByteArray& bytes) { return encodeByteArray(bytes); }

  // These throw FormatError for text that is no Base64.
  static ByteArray decodeToByteArray(std::string_view text) { return ByteArray(decode(text)); }
  static std::string decode(std::string_view text) {
    auto bytes = base64Decode(text);
    if (!bytes) throw FormatError("not Base64");
    return std::move(*bytes);
  }

  // Sixteen new bytes, each from 1 to 127.
  static Bytes key() {
    Bytes key(16, 0);
    for (char& byte : key) byte = static_cast<char>(randomInt(1, 127));
    return key;
  }
};

}  // namespace tillora::vantlock
