#include "game/ferrin/vantlock/TeaEncrypt.h"

#include "runtime/core/Random.h"

namespace tillora::vantlock {
namespace {

using Key = std::array<uint32_t, 4>;

constexpr size_t kBlockSize = 8;
constexpr size_t kOverhead = 1 + TeaEncrypt::SALT_LEN + TeaEncrypt::ZERO_LEN;

Key str2long(std::string_view key) {
  if (key.size() != sizeof(Key)) throw FormatError("a key has 16 bytes");
  ByteArray in{Bytes(key)};
  return {in.readUint32(), in.readUint32(), in.readUint32(), in.readUint32()};
}

uint32_t mix(uint32_t half, uint32_t sum, uint32_t left, uint32_t right) {
  return ((half << 4) + left) ^ (half + sum) ^ ((half >> 5) + right);
}

uint64_t TeaEncryptECB(uint64_t block, const Key& key) {
  auto y = static_cast<uint32_t>(block >> 32), z = static_cast<uint32_t>(block);
  for (uint32_t cycle = 1; cycle <= TeaEncrypt::ROUNDS; ++cycle) {
    y += mix(z, cycle * TeaEncrypt::DELTA, key[0], key[1]);
    z += mix(y, cycle * TeaEncrypt::DELTA, key[2], key[3]);
  }
  return uint64_t{y} << 32 | z;
}

uint64_t TeaDecryptECB(uint64_t block, const Key& key) {
  auto y = static_cast<uint32_t>(block >> 32), z = static_cast<uint32_t>(block);
  for (uint32_t cycle = TeaEncrypt::ROUNDS; cycle >= 1; --cycle) {
    z -= mix(y, cycle * TeaEncrypt::DELTA, key[2], key[3]);
    y -= mix(z, cycle * TeaEncrypt::DELTA, key[0], key[1]);
  }
  return uint64_t{y} << 32 | z;
}

}  // namespace

int TeaEncrypt::rand() { return randomInt(50, 127); }

Bytes TeaEncrypt::encrypt(std::string_view pInBuf, std::string_view pKey) {
  const Key key = str2long(pKey);
  const size_t padding = (kBlockSize - (pInBuf.size() + kOverhead) % kBlockSize) % kBlockSize;
  Bytes stream(1, static_cast<char>(0x20 | padding));
  for (size_t i = 0; i < padding + SALT_LEN; ++i) stream += static_cast<char>(rand());
  stream.append(pInBuf).append(ZERO_LEN, 0);

  ByteArray in(std::move(stream)), out;
  for (uint64_t cipher = 0, mixed = 0; in.bytesAvailable() > 0;) {
    const uint64_t mixedBefore = std::exchange(mixed, in.readInt64() ^ cipher);
    cipher = TeaEncryptECB(mixed, key) ^ mixedBefore;
    out.writeInt64(cipher);
  }
  return out.bytes();
}

Bytes TeaEncrypt::decrypt(std::string_view pInBuf, std::string_view pKey) {
  const Key key = str2long(pKey);
  if (pInBuf.size() % kBlockSize != 0 || pInBuf.size() < 2 * kBlockSize)
    throw FormatError("no ciphertext is that long");

  ByteArray in{Bytes(pInBuf)}, out;
  for (uint64_t cipher = 0, mixed = 0; in.bytesAvailable() > 0;) {
    const uint64_t cipherBefore = std::exchange(cipher, in.readInt64());
    mixed = TeaDecryptECB(cipher ^ mixed, key);
    out.writeInt64(mixed ^ cipherBefore);
  }
  const size_t padding = out.bytes()[0] & 7;
  if (out.length() < kOverhead + padding) throw FormatError("more padding than ciphertext");
  return out.bytes().substr(1 + padding + SALT_LEN, out.length() - kOverhead - padding);
}

}  // namespace tillora::vantlock
