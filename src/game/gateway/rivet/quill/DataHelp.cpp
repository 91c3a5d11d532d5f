#include "game/gateway/rivet/quill/DataHelp.h"

namespace tillora {
namespace {

using enum DataHead::Type;

constexpr size_t kLongString = 255;

thread_local int nestingDepth = 0;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
  throw FormatError(fmt::format(message, std::forward<Args>(args)...));
}

[[noreturn]] void failToRead(std::string_view kind, int tag, int type) {
  fail("read {} type mismatch, tag:{}, get type:{}", kind, tag, type);
}

template <class Range>
void writeWithin(ByteArray& buffer, int32_t value, int tag, std::string_view kind) {
  if (!std::in_range<Range>(value)) fail("Out of Range error For {} ({})", kind, value);
  DataHelp::writeInt64(buffer, value, tag);
}

int readType(ByteArray& buffer) {
  DataHead head;
  head.readFrom(buffer);
  return head.type;
}

// Moves past the field's head and answers its type; nothing for an optional field that is absent.
std::optional<int> enterField(ByteArray& buffer, int tag, bool require) {
  if (DataHelp::skipToTag(buffer, tag)) return readType(buffer);
  if (require) fail("require field not exist, tag:{}", tag);
  return std::nullopt;
}

std::optional<int64_t> readInteger(ByteArray& buffer, int tag, bool require, int widestType, std::string_view kind) {
  const std::optional<int> type = enterField(buffer, tag, require);
  if (!type) return std::nullopt;
  if (*type == EM_ZERO) return 0;
  if (*type > widestType) failToRead(kind, tag, *type);
  switch (*type) {
    case EM_INT8: return buffer.readInt8();
    case EM_INT16: return buffer.readInt16();
    case EM_INT32: return buffer.readInt32();
    default: return buffer.readInt64();
  }
}

double readReal(ByteArray& buffer, int tag, bool require, int wantedType, std::string_view kind) {
  const int type = enterField(buffer, tag, require).value_or(EM_ZERO);
  if (type == EM_ZERO) return 0;
  if (type != wantedType) failToRead(kind, tag, type);
  return type == EM_FLOAT ? buffer.readFloat() : buffer.readDouble();
}

size_t checkedLength(int32_t length) {
  if (length < 0) fail("invalid size: {}", length);
  return static_cast<size_t>(length);
}

size_t readStringLength(ByteArray& buffer, int type) {
  return type == EM_STRING1 ? buffer.readUint8() : checkedLength(buffer.readInt32());
}

int32_t readListCount(ByteArray& buffer, int tag) {
  const int32_t count = DataHelp::readInt32(buffer, 0);
  if (count < 0) fail("invalid size, tag:{},type:{}", tag, int{EM_LIST});
  return count;
}

Bytes readSimpleList(ByteArray& buffer, int tag) {
  const int type = EM_SIMPLELIST, elementType = readType(buffer);
  if (elementType != EM_INT8) fail("type mismatch, tag:{},type:{},{}", tag, type, elementType);
  const int32_t count = DataHelp::readInt32(buffer, 0);
  if (count < 0) fail("invalid size, tag:{},type:{},{}", tag, type, elementType);
  return buffer.readBytes(count);
}

void skipBytes(ByteArray& buffer, size_t count) { buffer.setPosition(buffer.position() + count); }

void skipSimpleList(ByteArray& buffer) {
  const int elementType = readType(buffer);
  if (elementType != EM_INT8) fail("skipField with invalid type, type value: {},{}", int{EM_SIMPLELIST}, elementType);
  skipBytes(buffer, checkedLength(DataHelp::readInt32(buffer, 0)));
}

}  // namespace

DataHelp::Nesting::Nesting() {
  if (nestingDepth == kMaxNesting) fail("fields are nested more than {} deep", kMaxNesting);
  ++nestingDepth;
}

DataHelp::Nesting::~Nesting() { --nestingDepth; }

void DataHelp::writeBoolean(ByteArray& buffer, bool value, int tag) { writeInt8(buffer, value ? 1 : 0, tag); }

void DataHelp::writeInt8(ByteArray& buffer, int32_t value, int tag) { writeWithin<int8_t>(buffer, value, tag, "Int8"); }

void DataHelp::writeUInt8(ByteArray& buffer, int32_t value, int tag) {
  writeWithin<uint8_t>(buffer, value, tag, "UInt8");
}

void DataHelp::writeInt16(ByteArray& buffer, int32_t value, int tag) {
  writeWithin<int16_t>(buffer, value, tag, "Int16");
}

void DataHelp::writeUInt16(ByteArray& buffer, int32_t value, int tag) {
  writeWithin<uint16_t>(buffer, value, tag, "UInt16");
}

void DataHelp::writeInt32(ByteArray& buffer, int32_t value, int tag) { writeInt64(buffer, value, tag); }

void DataHelp::writeUInt32(ByteArray& buffer, uint32_t value, int tag) { writeInt64(buffer, value, tag); }

void DataHelp::writeInt64(ByteArray& buffer, int64_t value, int tag) {
  if (value == 0) {
    DataHead::writeTo(buffer, tag, EM_ZERO);
  } else if (std::in_range<int8_t>(value)) {
    DataHead::writeTo(buffer, tag, EM_INT8);
    buffer.writeInt8(value);
  } else if (std::in_range<int16_t>(value)) {
    DataHead::writeTo(buffer, tag, EM_INT16);
    buffer.writeInt16(value);
  } else if (std::in_range<int32_t>(value)) {
    DataHead::writeTo(buffer, tag, EM_INT32);
    buffer.writeInt32(value);
  } else {
    DataHead::writeTo(buffer, tag, EM_INT64);
    buffer.writeInt64(value);
  }
}

void DataHelp::writeFloat(ByteArray& buffer, double value, int tag) {
  DataHead::writeTo(buffer, tag, EM_FLOAT);
  buffer.writeFloat(value);
}

void DataHelp::writeDouble(ByteArray& buffer, double value, int tag) {
  DataHead::writeTo(buffer, tag, EM_DOUBLE);
  buffer.writeDouble(value);
}

void DataHelp::writeString(ByteArray& buffer, std::string_view value, int tag) {
  if (value.size() < kLongString) {
    DataHead::writeTo(buffer, tag, EM_STRING1);
    buffer.writeInt8(std::ssize(value));
  } else {
    DataHead::writeTo(buffer, tag, EM_STRING4);
    buffer.writeInt32(std::ssize(value));
  }
  buffer.writeBytes(value);
}

void DataHelp::writeByteArrayString(ByteArray& buffer, const ByteArray& value, int tag) {
  writeString(buffer, value.bytes(), tag);
}

void DataHelp::writeBytes(ByteArray& buffer, std::string_view value, int tag) {
  DataHead::writeTo(buffer, tag, EM_SIMPLELIST);
  DataHead::writeTo(buffer, 0, EM_INT8);
  writeInt64(buffer, std::ssize(value), 0);
  buffer.writeBytes(value);
}

void DataHelp::beginCollection(ByteArray& buffer, int tag, int type, size_t count) {
  DataHead::writeTo(buffer, tag, type);
  writeInt64(buffer, static_cast<int64_t>(count), 0);
}

bool DataHelp::readBoolean(ByteArray& buffer, int tag, bool require, bool fallback) {
  return readInt8(buffer, tag, require, fallback ? 1 : 0) == 1;
}

int32_t DataHelp::readInt8(ByteArray& buffer, int tag, bool require, int32_t fallback) {
  return static_cast<int32_t>(readInteger(buffer, tag, require, EM_INT8, "int8").value_or(fallback));
}

int32_t DataHelp::readUInt8(ByteArray& buffer, int tag, bool require) { return readInt16(buffer, tag, require); }

// The 32-bit form is taken too.
int32_t DataHelp::readInt16(ByteArray& buffer, int tag, bool require) {
  return static_cast<int32_t>(readInteger(buffer, tag, require, EM_INT32, "int16").value_or(0));
}

int32_t DataHelp::readUInt16(ByteArray& buffer, int tag, bool require) { return readInt32(buffer, tag, require); }

int32_t DataHelp::readInt32(ByteArray& buffer, int tag, bool require) {
  return static_cast<int32_t>(readInteger(buffer, tag, require, EM_INT32, "int32").value_or(0));
}

uint32_t DataHelp::readUInt32(ByteArray& buffer, int tag, bool require) {
  return static_cast<uint32_t>(readInt64(buffer, tag, require));
}

int64_t DataHelp::readInt64(ByteArray& buffer, int tag, bool require) {
  return readInteger(buffer, tag, require, EM_INT64, "int64").value_or(0);
}

double DataHelp::readFloat(ByteArray& buffer, int tag, bool require) {
  return readReal(buffer, tag, require, EM_FLOAT, "float");
}

double DataHelp::readDouble(ByteArray& buffer, int tag, bool require) {
  return readReal(buffer, tag, require, EM_DOUBLE, "double");
}

std::optional<std::string> DataHelp::readString(ByteArray& buffer, int tag, bool require) {
  const std::optional<int> type = enterField(buffer, tag, require);
  if (!type) return std::nullopt;
  if (*type != EM_STRING1 && *type != EM_STRING4) failToRead("string", tag, *type);
  return buffer.readBytes(readStringLength(buffer, *type));
}

std::optional<ByteArray> DataHelp::readByteArrayString(ByteArray& buffer, int tag, bool require) {
  std::optional<std::string> bytes = readString(buffer, tag, require);
  if (!bytes) return std::nullopt;
  return ByteArray(std::move(*bytes));
}

Bytes DataHelp::readBytes(ByteArray& buffer, int tag, bool require) {
  const std::optional<int> type = enterField(buffer, tag, require);
  if (!type) return {};
  if (*type == EM_SIMPLELIST) return readSimpleList(buffer, tag);
  if (*type != EM_LIST) fail("type mismatch, tag:{},type:{}", tag, *type);
  Bytes bytes;
  for (int32_t left = readListCount(buffer, tag); left > 0; --left) bytes += static_cast<char>(readInt8(buffer, 0));
  return bytes;
}

bool DataHelp::enterStruct(ByteArray& buffer, int tag, bool require) {
  const std::optional<int> type = enterField(buffer, tag, require);
  if (type && *type != EM_STRUCTBEGIN) fail("read struct type mismatch, tag: {}, get type:{}", tag, *type);
  return type.has_value();
}

std::optional<int32_t> DataHelp::enterCollection(ByteArray& buffer, int tag, bool require, int type) {
  const std::optional<int> found = enterField(buffer, tag, require);
  if (!found) return std::nullopt;
  if (*found != type) fail("type mismatch, tag:{},type:{}", tag, *found);
  if (type == EM_LIST) return readListCount(buffer, tag);
  const int32_t count = readInt32(buffer, 0);
  if (count < 0) fail("invalid map, tag: {}, size: {}", tag, count);
  return count;
}

bool DataHelp::skipToTag(ByteArray& buffer, int tag) {
  while (buffer.bytesAvailable() > 0) {
    DataHead head;
    const size_t headSize = head.peekFrom(buffer);
    if (head.type == EM_STRUCTEND) return false;
    if (tag <= head.tag) return tag == head.tag;
    skipBytes(buffer, headSize);
    skipField(buffer, head.type);
  }
  return false;
}

void DataHelp::skipField(ByteArray& buffer, int type) {
  switch (type) {
    case EM_INT8: return skipBytes(buffer, 1);
    case EM_INT16: return skipBytes(buffer, 2);
    case EM_INT32:
    case EM_FLOAT: return skipBytes(buffer, 4);
    case EM_INT64:
    case EM_DOUBLE: return skipBytes(buffer, 8);
    case EM_STRING1:
    case EM_STRING4: return skipBytes(buffer, readStringLength(buffer, type));
    case EM_MAP: return skipFields(buffer, 2 * int64_t{readUInt32(buffer, 0, true)});
    case EM_LIST: return skipFields(buffer, readInt32(buffer, 0));
    case EM_STRUCTBEGIN: return skipToStructEnd(buffer);
    case EM_STRUCTEND:
    case EM_ZERO: return;
    case EM_SIMPLELIST: return skipSimpleList(buffer);
    default: fail("skipField with invalid type, type value: {}", type);
  }
}

void DataHelp::skipFields(ByteArray& buffer, int64_t count) {
  const Nesting nesting;
  for (; count > 0; --count) skipField(buffer, readType(buffer));
}

void DataHelp::skipToStructEnd(ByteArray& buffer) {
  const Nesting nesting;
  for (int type = readType(buffer); type != EM_STRUCTEND; type = readType(buffer)) skipField(buffer, type);
}

}  // namespace tillora
