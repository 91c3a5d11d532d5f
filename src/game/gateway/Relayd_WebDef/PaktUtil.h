// Reads and writes numbers at an offset of a buffer without moving its position. Writers keep the value's low bits.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ByteArray.h"

namespace tillora::Relayd_WebDef {

class PaktUtil {
 public:
  static void directWriteInt(ByteArray& buffer, size_t offset, int64_t value) { At(buffer, offset)->writeInt32(value); }
  static void directWriteUint(ByteArray& buffer, size_t offset, int64_t value) {
    At(buffer, offset)->writeInt32(value);
  }
  static void directWriteSmallint(ByteArray& buffer, size_t offset, int64_t value) {
    At(buffer, offset)->writeInt16(value);
  }
  static void directWriteSmalluint(ByteArray& buffer, size_t offset, int64_t value) {
    At(buffer, offset)->writeInt16(value);
  }
  static void directWriteTinyint(ByteArray& buffer, size_t offset, int64_t value) {
    At(buffer, offset)->writeInt8(value);
  }
  static void directWriteTinyuint(ByteArray& buffer, size_t offset, int64_t value) {
    At(buffer, offset)->writeInt8(value);
  }

  static int32_t directReadInt(ByteArray& buffer, size_t offset) { return At(buffer, offset)->readInt32(); }
  static uint32_t directReadUint(ByteArray& buffer, size_t offset) { return At(buffer, offset)->readUint32(); }
  static int16_t directReadSmallint(ByteArray& buffer, size_t offset) { return At(buffer, offset)->readInt16(); }
  static uint16_t directReadSmalluint(ByteArray& buffer, size_t offset) { return At(buffer, offset)->readUint16(); }
  static int8_t directReadTinyint(ByteArray& buffer, size_t offset) { return At(buffer, offset)->readInt8(); }
  static uint8_t directReadTinyuint(ByteArray& buffer, size_t offset) { return At(buffer, offset)->readUint8(); }

  // In bytes, without a terminator.
  static size_t getStringLength(std::string_view text) { return text.size(); }

 private:
  // The buffer at another position, for one call.
  class At {
   public:
    At(ByteArray& buffer, size_t offset) : buffer_(buffer), saved_(buffer.position()) { buffer.setPosition(offset); }
    At(const At&) = delete;
    At& operator=(const At&) = delete;
    ~At() { buffer_.setPosition(saved_); }
    ByteArray* operator->() const { return &buffer_; }

   private:
    ByteArray& buffer_;
    size_t saved_;
  };
};

}  // namespace tillora::Relayd_WebDef
