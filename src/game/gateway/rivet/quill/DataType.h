// Descriptors let generic code write and read a kind of field. Each names the C++ `Type` that holds the value and has
// write(buffer, value, tag) and read(buffer, tag, require). Record classes are descriptors too (see DataRecord.h).
#pragma once

#include "game/gateway/rivet/quill/DataHelp.h"

namespace tillora::DataType {

template <class Held, auto writer, auto reader>
struct Descriptor {
  using Type = Held;
  static void write(ByteArray& buffer, const Type& value, int tag) { writer(buffer, value, tag); }
  static auto read(ByteArray& buffer, int tag, bool require) { return reader(buffer, tag, require); }
};

// It writes through the 16-bit writer, so a value out of range is refused only by the reader.
struct Int8 {
  using Type = int32_t;
  static void write(ByteArray& buffer, Type value, int tag) { DataHelp::writeInt16(buffer, value, tag); }
  static Type read(ByteArray& buffer, int tag, bool require) { return DataHelp::readInt8(buffer, tag, require); }
};
using Int16 = Descriptor<int32_t, DataHelp::writeInt16, DataHelp::readInt16>;
using Int32 = Descriptor<int32_t, DataHelp::writeInt32, DataHelp::readInt32>;
using Int64 = Descriptor<int64_t, DataHelp::writeInt64, DataHelp::readInt64>;
using UInt8 = Int16;
using UInt16 = Int32;
using UInt32 = Descriptor<uint32_t, DataHelp::writeUInt32, DataHelp::readUInt32>;
using String = Descriptor<std::string, DataHelp::writeString, DataHelp::readString>;
using Bytes = Descriptor<tillora::Bytes, DataHelp::writeBytes, DataHelp::readBytes>;

template <class Element>
using List = Descriptor<std::vector<typename Element::Type>, DataHelp::writeList<Element>, DataHelp::readList<Element>>;
template <class Key, class Mapped>
using Map = Descriptor<std::map<typename Key::Type, typename Mapped::Type>, DataHelp::writeMap<Key, Mapped>,
                       DataHelp::readMap<Key, Mapped>>;

// The descriptor that a C++ type has unless a field names another.
template <class Record>
struct Of : std::type_identity<Record> {};
template <>
struct Of<int32_t> : std::type_identity<Int32> {};
template <>
struct Of<uint32_t> : std::type_identity<UInt32> {};
template <>
struct Of<int64_t> : std::type_identity<Int64> {};
template <>
struct Of<std::string> : std::type_identity<String> {};
template <class Element>
struct Of<std::vector<Element>> : std::type_identity<List<typename Of<Element>::type>> {};
template <class Key, class Mapped>
struct Of<std::map<Key, Mapped>> : std::type_identity<Map<typename Of<Key>::type, typename Of<Mapped>::type>> {};

}  // namespace tillora::DataType
