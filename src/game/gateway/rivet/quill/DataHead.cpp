#include "game/gateway/rivet/quill/DataHead.h"

namespace tillora {
namespace {

constexpr int kLongForm = 15;

}  // namespace

void DataHead::writeTo(ByteArray& buffer, int tag, int type) {
  buffer.writeInt8(std::min(tag, kLongForm) << 4 | (type & 0x0F));
  if (tag >= kLongForm) buffer.writeInt8(tag);
}

void DataHead::readFrom(ByteArray& buffer) {
  const uint8_t first = buffer.readUint8();
  type = first & 0x0F;
  tag = first >> 4;
  if (tag == kLongForm) tag = buffer.readUint8();
}

size_t DataHead::peekFrom(ByteArray& buffer) {
  const size_t start = buffer.position();
  readFrom(buffer);
  const size_t size = buffer.position() - start;
  buffer.setPosition(start);
  return size;
}

}  // namespace tillora
