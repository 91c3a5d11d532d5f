// The tagged codec in which the sea's messages travel. A field is a DataHead and a big-endian payload; integers take
// the smallest form that holds them. Readers only move forward, so fields must be asked for in rising tag order; those
// that nobody asks for are passed over. Every failure throws FormatError. Safe on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gateway/rivet/quill/DataHead.h"

namespace tillora {

// Element, Key and Mapped below are descriptors from DataType.h, or record classes.
class DataHelp {
 public:
  // Records, lists and maps nested deeper than this are refused.
  static constexpr int kMaxNesting = 64;

  static void writeBoolean(ByteArray& buffer, bool value, int tag);
  static void writeInt8(ByteArray& buffer, int32_t value, int tag);
  static void writeUInt8(ByteArray& buffer, int32_t value, int tag);
  static void writeInt16(ByteArray& buffer, int32_t value, int tag);
  static void writeUInt16(ByteArray& buffer, int32_t value, int tag);
  static void writeInt32(ByteArray& buffer, int32_t value, int tag);
  static void writeUInt32(ByteArray& buffer, uint32_t value, int tag);
  static void writeInt64(ByteArray& buffer, int64_t value, int tag);
  static void writeFloat(ByteArray& buffer, double value, int tag);
  static void writeDouble(ByteArray& buffer, double value, int tag);
  static void writeString(ByteArray& buffer, std::string_view value, int tag);
  static void writeByteArrayString(ByteArray& buffer, const ByteArray& value, int tag);
  static void writeBytes(ByteArray& buffer, std::string_view value, int tag);

  template <class Record>
  static void writeStruct(ByteArray& buffer, const Record& record, int tag) {
    DataHead::writeTo(buffer, tag, DataHead::EM_STRUCTBEGIN);
    Record::writeTo(buffer, record);
    DataHead::writeTo(buffer, 0, DataHead::EM_STRUCTEND);
  }
  template <class Element>
  static void writeList(ByteArray& buffer, const std::vector<typename Element::Type>& list, int tag) {
    beginCollection(buffer, tag, DataHead::EM_LIST, list.size());
    for (const auto& element : list) Element::write(buffer, element, 0);
  }
  template <class Key, class Mapped>
  static void writeMap(ByteArray& buffer, const std::map<typename Key::Type, typename Mapped::Type>& map, int tag) {
    beginCollection(buffer, tag, DataHead::EM_MAP, map.size());
    for (const auto& [key, value] : map) {
      Key::write(buffer, key, 0);
      Mapped::write(buffer, value, 1);
    }
  }

  // An absent field fails when it is required. Otherwise a number reads as 0 or the fallback, readBytes() gives no
  // bytes, and the rest give nothing.
  static bool readBoolean(ByteArray& buffer, int tag, bool require = true, bool fallback = false);
  static int32_t readInt8(ByteArray& buffer, int tag, bool require = true, int32_t fallback = 0);
  static int32_t readUInt8(ByteArray& buffer, int tag, bool require = true);
  static int32_t readInt16(ByteArray& buffer, int tag, bool require = true);
  static int32_t readUInt16(ByteArray& buffer, int tag, bool require = true);
  static int32_t readInt32(ByteArray& buffer, int tag, bool require = true);
  static uint32_t readUInt32(ByteArray& buffer, int tag, bool require);
  static int64_t readInt64(ByteArray& buffer, int tag, bool require);
  static double readFloat(ByteArray& buffer, int tag, bool require);
  static double readDouble(ByteArray& buffer, int tag, bool require);
  static std::optional<std::string> readString(ByteArray& buffer, int tag, bool require);
  static std::optional<ByteArray> readByteArrayString(ByteArray& buffer, int tag, bool require);
  static Bytes readBytes(ByteArray& buffer, int tag, bool require = true);

  template <class Record>
  static std::optional<Record> readStruct(ByteArray& buffer, int tag, bool require) {
    if (!enterStruct(buffer, tag, require)) return std::nullopt;
    const Nesting nesting;
    Record record = Record::readFrom(buffer);
    skipToStructEnd(buffer);
    return record;
  }
  // A collection grows element by element, so a false count costs no memory.
  template <class Element>
  static std::optional<std::vector<typename Element::Type>> readList(ByteArray& buffer, int tag, bool require) {
    const std::optional<int32_t> count = enterCollection(buffer, tag, require, DataHead::EM_LIST);
    if (!count) return std::nullopt;
    std::vector<typename Element::Type> list;
    for (int32_t i = 0; i < *count; ++i) list.push_back(readRequired<Element>(buffer, 0));
    return list;
  }
  template <class Key, class Mapped>
  static std::optional<std::map<typename Key::Type, typename Mapped::Type>> readMap(ByteArray& buffer, int tag,
                                                                                    bool require) {
    const std::optional<int32_t> count = enterCollection(buffer, tag, require, DataHead::EM_MAP);
    if (!count) return std::nullopt;
    std::map<typename Key::Type, typename Mapped::Type> map;
    for (int32_t i = 0; i < *count; ++i) {
      auto key = readRequired<Key>(buffer, 0);
      map.insert_or_assign(std::move(key), readRequired<Mapped>(buffer, 1));
    }
    return map;
  }
  template <class Descriptor>
  static typename Descriptor::Type readRequired(ByteArray& buffer, int tag) {
    return *std::optional<typename Descriptor::Type>(Descriptor::read(buffer, tag, true));
  }

  // Moves up to the head of that field, or of the first one after it, and says whether the field is there.
  static bool skipToTag(ByteArray& buffer, int tag);
  // Moves past the payload of a field whose head has been read.
  static void skipField(ByteArray& buffer, int type);
  // Moves past the rest of the current record and its end.
  static void skipToStructEnd(ByteArray& buffer);

 private:
  // One level of nesting, for as long as it lives.
  class Nesting {
   public:
    Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting();
  };

  static void beginCollection(ByteArray& buffer, int tag, int type, size_t count);
  static bool enterStruct(ByteArray& buffer, int tag, bool require);
  // Answers the count.
  static std::optional<int32_t> enterCollection(ByteArray& buffer, int tag, bool require, int type);
  static void skipFields(ByteArray& buffer, int64_t count);
};

}  // namespace tillora
