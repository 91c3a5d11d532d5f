// Compression, digests and encodings. Decoders answer nothing for damaged input. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Value.h"

namespace tillora {

enum class Compression { Zlib, RawDeflate };

Bytes compress(std::string_view bytes, Compression format = Compression::Zlib);
std::optional<Bytes> uncompress(std::string_view bytes, Compression format = Compression::Zlib,
                                size_t maxSize = 256 << 20);

Bytes md5(std::string_view bytes);
// Lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
// From the system's secure source, for keys and tokens.
Bytes secureRandomBytes(size_t count);

std::string hexEncode(std::string_view bytes);
std::optional<Bytes> hexDecode(std::string_view text);
std::string base64Encode(std::string_view bytes);
std::optional<Bytes> base64Decode(std::string_view text);

// AMF3, for plain values, lists and maps.
Bytes amf3Encode(const Value& value);
std::optional<Value> amf3Decode(std::string_view bytes);

}  // namespace tillora
