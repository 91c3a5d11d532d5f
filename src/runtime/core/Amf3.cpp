/*
 * Writes and reads values as AMF3: a marker byte, then the content, with lists and maps handled by
 * recursion one level deeper. The writer puts every text and collection out in full. The reader
 * also follows references, and for these it fills tables of texts, collections and traits in the
 * order of reading, so that order must not change. FormatError passes through amf3Encode(), but
 * amf3Decode() turns it into an empty result.
 */
#include <cmath>

#include "runtime/core/Codecs.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// The values are the marker bytes themselves, from 0 to 6 and then 9 and 10. The reader refuses
// the ones between.
enum Marker : uint8_t { kUndefined, kNull, kFalse, kTrue, kInteger, kDouble, kString, kArray = 9, kObject };

constexpr int kMaxDepth = 64;
// References let a few bytes stand for a long text or a large collection many times over.
constexpr size_t kMaxRepeatedBytes = 16 << 20;
// Integers have 29 bits with the sign, so they run from -2^28 to 2^28 - 1.
constexpr int32_t kIntegerLimit = 1 << 28;
constexpr uint32_t kU29Mask = (1 << 29) - 1;
// The low bits of a header. One without kInline is a reference to something read earlier.
constexpr uint32_t kInline = 1, kInlineTraits = 2, kExternal = 4, kDynamic = 8;

class Writer {
 public:
  const Bytes& bytes() const { return out_.bytes(); }

  void write(const Value& value, int depth) {
    // This also ends the recursion for a collection that contains itself.
    if (depth > kMaxDepth) throw FormatError("the value is nested too deeply");
    switch (value.kind()) {
      case Value::Kind::Undefined: return out_.writeInt8(kUndefined);
      case Value::Kind::Boolean: return out_.writeInt8(value.truthy() ? kTrue : kFalse);
      case Value::Kind::Number: return writeNumber(value.toNumber());
      case Value::Kind::Text: out_.writeInt8(kString); return writeText(value.toText());
      case Value::Kind::List: return writeList(value, depth);
      case Value::Kind::Map: return writeMap(value, depth);
      default: return out_.writeInt8(kNull);
    }
  }

 private:
  void writeU29(size_t number) {
    // In the four-byte form three bytes carry seven bits each and the last carries eight, hence
    // the shifts by 22, 15 and 8. The number must be below 2^29.
    if (number >= 1 << 21) {
      for (const int shift : {22, 15, 8}) out_.writeInt8(number >> shift | 0x80);
      return out_.writeInt8(number);
    }
    // Leading groups that are zero are left out: 300 becomes 0x82 0x2c, since 2 * 128 + 44 = 300.
    for (const int shift : {14, 7}) {
      if (number >> shift) out_.writeInt8(number >> shift | 0x80);
    }
    out_.writeInt8(number & 0x7f);
  }

  void writeNumber(double number) {
    const int32_t whole = toInt(number);
    // NaN equals no integer and so goes out as a double, as do fractions and whole numbers outside
    // the range. Negative zero passes the test and is written as the integer 0.
    if (whole == number && whole >= -kIntegerLimit && whole < kIntegerLimit) {
      out_.writeInt8(kInteger);
      writeU29(whole & kU29Mask);
    } else {
      out_.writeInt8(kDouble);
      out_.writeDouble(number);
    }
  }

  void writeText(std::string_view text) {
    writeU29(text.size() << 1 | kInline);
    out_.writeBytes(text);
  }

  void writeList(const Value& list, int depth) {
    out_.writeInt8(kArray);
    writeU29(list.size() << 1 | kInline);
    // An array's named entries come before its items; the empty key says that there are none.
    writeText("");
    for (const Value& item : list.items()) write(item, depth + 1);
  }

  // The empty key ends an object, so an entry that has it cannot be written.
  void writeMap(const Value& map, int depth) {
    out_.writeInt8(kObject);
    // The header is 1 + 2 + 8 = 11: an object in full, with traits in full, no fixed members and
    // dynamic entries. The empty text after it is the class name.
    writeU29(kInline | kInlineTraits | kDynamic);
    writeText("");
    for (const auto& [key, value] : map.entries()) {
      if (key.empty()) continue;
      writeText(key);
      write(value, depth + 1);
    }
    writeText("");
  }

  ByteArray out_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(Bytes(bytes)) {}

  Value read(int depth) {
    reach(depth);
    // Counting every value, even one without text, gives a collection of small items a size that
    // repeat() can charge.
    unfoldedBytes_ += sizeof(Value);
    const uint8_t marker = in_.readUint8();
    switch (marker) {
      case kUndefined: return {};
      case kNull: return nullptr;
      case kFalse: return false;
      case kTrue: return true;
      // Moves bit 28 up to the sign bit and back, which restores negatives: 0x1fffffff becomes -8
      // and then -1.
      case kInteger: return static_cast<int32_t>(readU29() << 3) >> 3;
      case kDouble: return in_.readDouble();
      case kString: return readText();
      case kArray:
      case kObject: return readCollection(marker, depth);
      default: throw FormatError("unknown type marker");
    }
  }

 private:
  struct Traits {
    std::vector<std::string> members;
    bool dynamic = false;
  };

  // With what it amounts to when every reference inside it is followed.
  struct Collection {
    Value value;
    size_t bytes = 0;
    int levels = 0;
  };

  template <class T>
  static const T& referenced(const std::vector<T>& table, size_t index) {
    if (index >= table.size()) throw FormatError("a reference leads nowhere");
    return table[index];
  }

  uint32_t readU29() {
    uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const uint8_t byte = in_.readUint8();
      number = number << 7 | (byte & 0x7f);
      if (!(byte & 0x80)) return number;
    }
    // Three bytes with the high bit set have given 21 bits; the fourth counts in full and brings
    // them to 29.
    return number << 8 | in_.readUint8();
  }

  void reach(int depth) {
    if (depth > kMaxDepth) throw FormatError("the value is nested too deeply");
    deepest_ = std::max(deepest_, depth);
  }

  void repeat(size_t bytes) {
    // The first counter also feeds the size of the enclosing collection, so references to
    // collections that hold references grow in cost as their unfolded size does.
    unfoldedBytes_ += bytes;
    repeatedBytes_ += bytes;
    if (repeatedBytes_ > kMaxRepeatedBytes) throw FormatError("too many references");
  }

  const std::string& repeated(const std::string& text) {
    // The extra 1 makes an empty member name count as well.
    repeat(text.size() + 1);
    return text;
  }

  std::string readText() {
    const uint32_t header = readU29();
    if (!(header & kInline)) return repeated(referenced(texts_, header >> 1));
    std::string text = in_.readBytes(header >> 1);
    unfoldedBytes_ += text.size();
    // Empty texts are not numbered in AMF3; storing one would shift the index of each later text.
    if (!text.empty()) texts_.push_back(text);
    return text;
  }

  // A collection enters the table only once it is whole, so one that refers to itself finds undefined, not a cycle.
  Value readCollection(uint8_t marker, int depth) {
    const uint32_t header = readU29();
    if (!(header & kInline)) {
      const Collection& known = referenced(collections_, header >> 1);
      // A reference counts with its whole depth: a collection 10 levels deep, referred to at depth
      // 60, would reach 70 and is refused.
      reach(depth + known.levels);
      repeat(known.bytes);
      return known.value;
    }
    const size_t index = collections_.size(), bytesBefore = unfoldedBytes_;
    // Starts the measure afresh at this collection's depth, so that its levels leave out deeper
    // neighbours read before. The earlier maximum is merged back at the end.
    const int deepestBefore = std::exchange(deepest_, depth);
    // Reserves the place before the content is read, because collections are numbered in the order
    // in which they begin, an outer one before its inner ones.
    collections_.emplace_back();
    Value collection = marker == kArray ? readArray(header >> 1, depth) : readObject(readTraits(header), depth);
    // Goes by index, since reading the content may have grown the table and moved its elements.
    collections_[index] = {collection, unfoldedBytes_ - bytesBefore, deepest_ - depth};
    reach(deepestBefore);
    return collection;
  }

  void readNamedEntries(const Value& map, int depth) {
    for (std::string key = readText(); !key.empty(); key = readText()) map.set(key, read(depth + 1));
  }

  // An array that also has named entries becomes a map.
  Value readArray(size_t count, int depth) {
    const Value named = Value::map();
    readNamedEntries(named, depth);
    const Value array = named.size() > 0 ? named : Value::list();
    for (size_t i = 0; i < count; ++i) array.setAt(i, read(depth + 1));
    return array;
  }

  // Returns a copy, because nested objects can grow traits_ and move its elements while the
  // members are still being read.
  Traits readTraits(uint32_t header) {
    if (!(header & kInlineTraits)) return referenced(traits_, header >> 2);
    if (header & kExternal) throw FormatError("an object has a format of its own");
    readText();  // The class name.
    Traits traits{.dynamic = (header & kDynamic) != 0};
    // The member count sits above the four flag bits: a header of 0x13 announces one member and no
    // dynamic entries.
    for (uint32_t i = 0; i < header >> 4; ++i) traits.members.push_back(readText());
    return traits_.emplace_back(std::move(traits));
  }

  Value readObject(const Traits& traits, int depth) {
    const Value map = Value::map();
    // Objects that share traits do not spell out the member names again, so the names are charged
    // to the repeat limit for each object, the first included.
    for (const std::string& member : traits.members) map.set(repeated(member), read(depth + 1));
    if (traits.dynamic) readNamedEntries(map, depth);
    return map;
  }

  ByteArray in_;
  std::vector<std::string> texts_;
  std::vector<Collection> collections_;
  std::vector<Traits> traits_;
  size_t unfoldedBytes_ = 0;
  size_t repeatedBytes_ = 0;
  int deepest_ = 0;
};

}  // namespace

Bytes amf3Encode(const Value& value) {
  Writer writer;
  writer.write(value, 0);
  return writer.bytes();
}

std::optional<Value> amf3Decode(std::string_view bytes) {
  try {
    // Only the first value is read; bytes after it are ignored.
    return Reader(bytes).read(0);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace tillora
