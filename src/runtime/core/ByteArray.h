// A growing byte buffer with a read and write position. Numbers are big-endian.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tillora {

// Raw bytes at rest: file contents, request bodies, digests.
using Bytes = std::string;

// Thrown by whatever reads bytes or text that are cut short or malformed.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteArray {
 public:
  ByteArray() = default;
  explicit ByteArray(Bytes bytes) : bytes_(std::move(bytes)) {}

  const Bytes& bytes() const { return bytes_; }
  size_t length() const { return bytes_.size(); }
  size_t position() const { return position_; }
  void setPosition(size_t position) { position_ = position; }
  size_t bytesAvailable() const { return position_ < length() ? length() - position_ : 0; }

  // Reading past the end throws FormatError before anything is allocated, and leaves the position alone.
  bool readBoolean();
  int8_t readInt8();
  uint8_t readUint8();
  int16_t readInt16();
  uint16_t readUint16();
  int32_t readInt32();
  uint32_t readUint32();
  int64_t readInt64();
  float readFloat();
  double readDouble();
  Bytes readBytes(size_t count);
  // A 16-bit length, then that many bytes.
  std::string readUtf();

  // Writing overwrites from the position on and grows the buffer as needed. Integers keep their low bits.
  void writeBoolean(bool flag);
  void writeInt8(int64_t number);
  void writeInt16(int64_t number);
  void writeInt32(int64_t number);
  void writeInt64(int64_t number);
  void writeFloat(double number);
  void writeDouble(double number);
  void writeBytes(std::string_view bytes);
  // Throws FormatError for more than 65535 bytes.
  void writeUtf(std::string_view text);

 private:
  uint64_t readBigEndian(size_t size);
  void writeBigEndian(uint64_t bits, size_t size);

  Bytes bytes_;
  size_t position_ = 0;
};

}  // namespace tillora
