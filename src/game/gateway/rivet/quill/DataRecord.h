// The base of messages and records in the tagged codec. A record lists its fields once, by rising tag, and gets its
// reader and writer from that list; a field's kind follows from its C++ type.
//
//   struct Catch : DataRecord<Catch> {
//     int32_t fishId = 0;
//     Optional<std::string> name;
//
//     static void fields(auto& self, auto field) {
//       field.required(0, self.fishId);
//       field.optional(1, self.name);
//     }
//   };
#pragma once

#include "game/gateway/rivet/quill/DataType.h"

namespace tillora {

// An optional text, record, list or map. In a new record it holds its default; only reading leaves it without a value.
template <class Held>
struct Optional : std::optional<Held> {
  using std::optional<Held>::optional;
  using std::optional<Held>::operator=;
  Optional() : std::optional<Held>(std::in_place) {}
};

template <class Held>
struct DataType::Of<Optional<Held>> : DataType::Of<Held> {};

template <class Record>
class DataRecord {
 public:
  using Type = Record;

  // The bare fields, as a whole request or reply has them. All are written; one without a value as its default.
  static void writeTo(ByteArray& buffer, const Record& record) { Record::fields(record, Writer{buffer}); }
  static Record readFrom(ByteArray& buffer) {
    Record record;
    Record::fields(record, Reader{buffer});
    return record;
  }

  Bytes encode() const {
    ByteArray buffer;
    writeTo(buffer, static_cast<const Record&>(*this));
    return buffer.bytes();
  }
  static Record decode(Bytes bytes) {
    ByteArray buffer(std::move(bytes));
    return readFrom(buffer);
  }

  // As a field, a list element or a map value.
  static void write(ByteArray& buffer, const Record& record, int tag) { DataHelp::writeStruct(buffer, record, tag); }
  static std::optional<Record> read(ByteArray& buffer, int tag, bool require) {
    return DataHelp::readStruct<Record>(buffer, tag, require);
  }

 private:
  struct Writer {
    template <class Field, class Kind = typename DataType::Of<Field>::type>
    void required(int tag, const Field& field, Kind = {}) {
      Kind::write(buffer, field, tag);
    }
    template <class Field>
    void optional(int tag, const Field& field) {
      required(tag, field);
    }
    template <class Held>
    void optional(int tag, const Optional<Held>& field) {
      required(tag, field.value_or(Held()));
    }

    ByteArray& buffer;
  };

  struct Reader {
    template <class Field, class Kind = typename DataType::Of<Field>::type>
    void required(int tag, Field& field, Kind = {}) {
      field = DataHelp::readRequired<Kind>(buffer, tag);
    }
    template <class Field>
    void optional(int tag, Field& field) {
      field = DataType::Of<Field>::type::read(buffer, tag, false);
    }

    ByteArray& buffer;
  };
};

}  // namespace tillora
