/*
 * Wraps zlib and OpenSSL for compression, digests and random bytes, and turns bytes into
 * hexadecimal or base64 text and back. compress and uncompress share one path: streamOver points a
 * zlib stream at the input, an init call sets the format, and pump drives deflate or inflate to
 * the end of the stream. Decoders report damaged input as an empty optional, while a library that
 * fails to set up raises an exception.
 */
#include "runtime/core/Codecs.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <charconv>
#include <limits>
#include <memory>

namespace tillora {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kDeflateMemoryLevel = 8;

// A negative window size tells zlib to use raw deflate data, without the zlib header and checksum.
int windowBits(Compression format) { return format == Compression::Zlib ? MAX_WBITS : -MAX_WBITS; }

z_stream streamOver(std::string_view bytes) {
  // avail_in is a uInt, so the cast below would silently cut a larger size.
  if (bytes.size() > std::numeric_limits<uInt>::max()) throw std::length_error("too many bytes for one zlib stream");
  z_stream stream{};
  // The stream only points at the input, which must outlive it. The cast is there because next_in
  // is not const by default; zlib does not write through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  return stream;
}

// Runs `step` until the stream ends. Nothing when it fails first or yields more than `maxSize` bytes.
std::optional<Bytes> pump(z_stream& stream, int (*step)(z_streamp, int), int flush, size_t maxSize) {
  Bytes result;
  char buffer[16384];
  int status = Z_OK;
  // Input that is cut short ends the loop too: once inflate can make no progress it returns
  // Z_BUF_ERROR, which the check after the loop turns into nothing.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = step(&stream, flush);
    result.append(buffer, sizeof buffer - stream.avail_out);
    // Tested after each buffer, so a small input that expands enormously is given up at most 16384
    // bytes past the limit. Exactly maxSize bytes are still accepted.
    if (result.size() > maxSize) return std::nullopt;
  }
  if (status != Z_STREAM_END) return std::nullopt;
  return result;
}

Bytes digest(std::string_view bytes, const EVP_MD* algorithm) {
  unsigned char result[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), result, &size, algorithm, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  return {result, result + size};
}

}  // namespace

Bytes compress(std::string_view bytes, Compression format) {
  z_stream stream = streamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(format), kDeflateMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Frees zlib's internal state on every way out, exceptions included. It is created only after
  // the init call has succeeded.
  const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, deflateEnd);
  // With no size limit in effect, only a failing deflate leaves the optional empty, and value()
  // then throws.
  return pump(stream, deflate, Z_FINISH, std::numeric_limits<size_t>::max()).value();
}

std::optional<Bytes> uncompress(std::string_view bytes, Compression format, size_t maxSize) {
  z_stream stream = streamOver(bytes);
  if (inflateInit2(&stream, windowBits(format)) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, inflateEnd);
  return pump(stream, inflate, Z_NO_FLUSH, maxSize);
}

Bytes md5(std::string_view bytes) { return digest(bytes, EVP_md5()); }
std::string md5Hex(std::string_view bytes) { return hexEncode(md5(bytes)); }
std::string sha256Hex(std::string_view bytes) { return hexEncode(digest(bytes, EVP_sha256())); }

Bytes secureRandomBytes(size_t count) {
  Bytes bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system has no secure random source");
  }
  return bytes;
}

std::string hexEncode(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 15];
  }
  return text;
}

std::optional<Bytes> hexDecode(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (; !text.empty(); text.remove_prefix(2)) {
    uint8_t byte = 0;
    // Both characters must be consumed: "4g" stops after the 4 and is refused, and so is a sign.
    if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string base64Encode(std::string_view bytes) {
  // Every started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

// White space is skipped and the padding is optional, which OpenSSL's decoder does not allow.
std::optional<Bytes> base64Decode(std::string_view text) {
  Bytes bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  // Cuts trailing padding and white space. If nothing else is there, npos + 1 wraps to 0 and the
  // text is empty. A "=" further inside is no digit and is refused below.
  for (const char digit : text.substr(0, text.find_last_not_of("= \t\r\n") + 1)) {
    if (std::isspace(static_cast<unsigned char>(digit))) continue;
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // "TW" is 19 and 22, so bits is 1238 with 12 bits held; shifting by 4 gives 77, "M", and 4
      // bits stay for the next byte. Bits already used remain above and are dropped by the cast.
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  // Six bits left over mean a lone last digit, which cannot make a byte. Two or four left over are
  // normal for a short last group.
  if (bitCount == 6) return std::nullopt;
  return bytes;
}

}  // namespace tillora
