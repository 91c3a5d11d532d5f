/*
 * Moves fixed-width numbers, raw bytes and length-prefixed text in and out of one buffer, at a
 * position that reads and writes share. Number reads run through readBigEndian into readBytes, and
 * number writes through writeBigEndian into writeBytes, so the bounds check, the growth and the
 * step of the position each sit in one place. Signed, floating and boolean forms are casts or bit
 * copies of the same unsigned value.
 */
#include "runtime/core/ByteArray.h"

#include <bit>
#include <limits>

namespace tillora {

bool ByteArray::readBoolean() { return readBigEndian(1) != 0; }
int8_t ByteArray::readInt8() { return static_cast<int8_t>(readBigEndian(1)); }
uint8_t ByteArray::readUint8() { return static_cast<uint8_t>(readBigEndian(1)); }
int16_t ByteArray::readInt16() { return static_cast<int16_t>(readBigEndian(2)); }
uint16_t ByteArray::readUint16() { return static_cast<uint16_t>(readBigEndian(2)); }
int32_t ByteArray::readInt32() { return static_cast<int32_t>(readBigEndian(4)); }
uint32_t ByteArray::readUint32() { return static_cast<uint32_t>(readBigEndian(4)); }
int64_t ByteArray::readInt64() { return static_cast<int64_t>(readBigEndian(8)); }
float ByteArray::readFloat() { return std::bit_cast<float>(readUint32()); }
double ByteArray::readDouble() { return std::bit_cast<double>(readBigEndian(8)); }

Bytes ByteArray::readBytes(size_t count) {
  if (count > bytesAvailable()) throw FormatError("the data ends too early");
  // setPosition may have put the position past the end, where substr would throw std::out_of_range
  // even for zero bytes.
  if (count == 0) return {};
  position_ += count;
  return bytes_.substr(position_ - count, count);
}

std::string ByteArray::readUtf() {
  const size_t count = readUint16();
  if (count > bytesAvailable()) {
    // readUint16 has already stepped over the length, so go back to leave the position where the
    // caller had it.
    position_ -= sizeof(uint16_t);
    throw FormatError("the data ends inside a text");
  }
  return readBytes(count);
}

void ByteArray::writeBoolean(bool flag) { writeBigEndian(flag, 1); }
void ByteArray::writeInt8(int64_t number) { writeBigEndian(number, 1); }
void ByteArray::writeInt16(int64_t number) { writeBigEndian(number, 2); }
void ByteArray::writeInt32(int64_t number) { writeBigEndian(number, 4); }
void ByteArray::writeInt64(int64_t number) { writeBigEndian(number, 8); }
void ByteArray::writeFloat(double number) { writeBigEndian(std::bit_cast<uint32_t>(static_cast<float>(number)), 4); }
void ByteArray::writeDouble(double number) { writeBigEndian(std::bit_cast<uint64_t>(number), 8); }

void ByteArray::writeBytes(std::string_view bytes) {
  // Fills the gap with zero bytes, because replace throws when its start lies beyond the string.
  if (position_ > length()) bytes_.resize(position_);
  // replace cuts the count to what is left and inserts the rest: 4 bytes written at position 3 of
  // 5 overwrite two and add two.
  bytes_.replace(position_, bytes.size(), bytes);
  position_ += bytes.size();
}

void ByteArray::writeUtf(std::string_view text) {
  if (text.size() > std::numeric_limits<uint16_t>::max())
    throw FormatError("the text is too long for its length field");
  writeBigEndian(text.size(), 2);
  writeBytes(text);
}

uint64_t ByteArray::readBigEndian(size_t size) {
  uint64_t bits = 0;
  // The first byte ends up highest: 01 02 gives 1 << 8 | 2, which is 258.
  for (const unsigned char byte : readBytes(size)) bits = bits << 8 | byte;
  return bits;
}

void ByteArray::writeBigEndian(uint64_t bits, size_t size) {
  char bytes[sizeof bits];
  // Fills from the last byte back, lowest bits first. The size may be at most 8, the length of the
  // array.
  for (size_t i = size; i-- > 0; bits >>= 8) bytes[i] = static_cast<char>(bits);
  writeBytes({bytes, size});
}

}  // namespace tillora
