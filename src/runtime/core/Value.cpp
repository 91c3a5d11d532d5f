/*
 * Holds a value whose kind is known only at run time: content_ has one of several alternatives,
 * and the conversions branch on which. Lists, maps and functions sit behind shared pointers, so a
 * copied Value shares its collection, and the setters are const because they change that
 * collection and not the Value; clone() copies the collections themselves. Lists and maps answer
 * to the same text keys, which indexOf() turns into positions for lists. Reading an absent key
 * gives Undefined, while using a value as a list or function that it is not throws
 * std::logic_error.
 */
#include "runtime/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// Keys come from outside, so none of them may make a list arbitrarily long.
constexpr size_t kMaxListGap = 1 << 20;
// Scripts can nest collections at will; no recursion follows them further than this.
constexpr size_t kMaxDepth = 600;

// The index that a key such as "12" stands for.
std::optional<size_t> indexOf(std::string_view key) {
  size_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  // Only the spelling that std::to_string gives counts as an index, so that one item has one key:
  // "", "-1", "012", "12a" and numbers too large for size_t give none.
  if (error != std::errc() || end != key.data() + key.size() || (key.size() > 1 && key.front() == '0')) return {};
  return index;
}

// In these two, `open` holds the collections being walked, so that one which contains itself ends the descent.
std::string joinedTexts(const Value& list, Value::List& open) {
  // The search compares lists by identity, so an equal but separate one is still walked. A list
  // holding 1 and itself gives "1,".
  if (open.size() >= kMaxDepth || std::ranges::find(open, list) != open.end()) return {};
  open.push_back(list);
  std::string text;
  const char* separator = "";
  for (const Value& item : list.items()) {
    text += std::exchange(separator, ",");
    text += item.isList() ? joinedTexts(item, open) : item.textOr();
  }
  open.pop_back();
  return text;
}

Value deepCopy(const Value& value, Value::List& open) {
  if (!value.isList() && !value.isMap()) return value;
  // A collection met inside itself becomes Null in the copy, so the cycle is not carried over.
  // Objects and functions, returned above, stay shared with the original.
  if (open.size() >= kMaxDepth || std::ranges::find(open, value) != open.end()) return nullptr;
  open.push_back(value);
  const Value copy = value.isList() ? Value::list() : Value::map();
  for (const auto& [key, item] : value.entries()) copy.set(key, deepCopy(item, open));
  // Only the ancestors stay in `open`, so a collection that stands in two places side by side is
  // copied in full both times.
  open.pop_back();
  return copy;
}

}  // namespace

// Entries in the order their keys were first set. Small maps, which are most, go without an index.
class Value::Map {
 public:
  const std::vector<Entry>& entries() const { return entries_; }

  // The pointer holds only until the next set() or remove(), which may move the entries.
  const Value* find(std::string_view key) const {
    const size_t place = placeOf(key);
    return place < entries_.size() ? &entries_[place].second : nullptr;
  }

  void set(std::string_view key, Value value) {
    if (const size_t place = placeOf(key); place < entries_.size()) {
      entries_[place].second = std::move(value);
      return;
    }
    entries_.emplace_back(std::string(key), std::move(value));
    // Up to 12 entries are searched in turn. The 13th finds the index empty, so the loop starts at
    // 0 and enters all 13; later ones add just themselves.
    if (index_.empty() && entries_.size() <= kMaxUnindexed) return;
    for (size_t place = index_.size(); place < entries_.size(); ++place) index_.emplace(entries_[place].first, place);
  }

  bool remove(std::string_view key) {
    const size_t removed = placeOf(key);
    if (removed == entries_.size()) return false;
    index_.erase(entries_[removed].first);
    entries_.erase(entries_.begin() + removed);
    // What stood behind the removed entry has moved up by one: after removing place 2, place 3
    // becomes 2.
    for (auto& [_, place] : index_) place -= place > removed;
    return true;
  }

 private:
  static constexpr size_t kMaxUnindexed = 12;

  // The number of entries when the key is absent.
  size_t placeOf(std::string_view key) const {
    if (index_.empty()) return std::ranges::find(entries_, key, &Entry::first) - entries_.begin();
    const auto found = index_.find(key);
    return found == index_.end() ? entries_.size() : found->second;
  }

  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> index_;
};

Value::Value() = default;
Value::Value(std::nullptr_t) : content_(std::in_place_type<std::nullptr_t>) {}
Value::Value(Tag, bool flag) : content_(flag) {}
Value::Value(Tag, double number) : content_(number) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value(nullptr)) {}
Value::Value(Tag, Ref<Object> object) : Value(nullptr) {
  if (object) content_.emplace<Ref<Object>>(std::move(object));
}
Value::Value(const Value& other) = default;
// A moved-from variant keeps its alternative, which would leave a list with a null pointer behind;
// the exchange leaves Undefined instead.
Value::Value(Value&& other) noexcept : content_(std::exchange(other.content_, std::monostate())) {}

// Collections nested too deeply to be freed by recursion are set aside, and freed by the outermost.
Value::~Value() {
  if (!isList() && !isMap() && !isCallable()) return;
  thread_local size_t depth = 0;
  thread_local List* setAside = nullptr;
  // Moving out leaves this value Undefined, with nothing more to free. Of 1500 lists nested in
  // each other and held by nothing else, 600 go by recursion, then 599 and 301 from the outermost
  // call's loop.
  if (depth >= kMaxDepth) {
    setAside->push_back(std::move(*this));
    return;
  }
  List own;
  if (depth++ == 0) setAside = &own;
  // Let go here and not after the body, so that the destructors this sets off see the raised
  // depth.
  content_ = std::monostate();
  while (!own.empty()) {
    // Taken out before it dies, since its destruction may add to `own` again. The depth is still 1
    // here, so no nested call takes itself for the outermost.
    const Value last = std::move(own.back());
    own.pop_back();
  }
  --depth;
}

Value& Value::operator=(const Value& other) & { return *this = Value(other); }

// `other` may be an item of the collection that this lets go of, so it is taken first.
Value& Value::operator=(Value&& other) & noexcept {
  Value taken(std::move(other));
  content_.swap(taken.content_);
  return *this;
}

Value Value::list(List items) {
  Value value;
  value.content_ = std::make_shared<List>(std::move(items));
  return value;
}

Value Value::map(std::initializer_list<Entry> entries) {
  Value value;
  value.content_ = std::make_shared<Map>();
  for (const auto& [key, item] : entries) value.set(key, item);
  return value;
}

Value Value::callable(Function function) {
  Value value(nullptr);
  if (function) value.content_ = std::make_shared<Function>(std::move(function));
  return value;
}

// The alternatives are declared in the order of the kinds.
Value::Kind Value::kind() const { return static_cast<Kind>(content_.index()); }

bool Value::truthy() const {
  if (const auto* text = std::get_if<std::string>(&content_)) return !text->empty();
  // Written so that NaN is false, like 0. Text goes by length alone, so "0" is true, and so is an
  // empty list.
  if (isNumber() || isBoolean()) return std::abs(toNumber()) > 0;
  return !isNone();
}

double Value::toNumber() const {
  switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return std::get<bool>(content_);
    case Kind::Number: return std::get<double>(content_);
    case Kind::Text: return parseNumber(std::get<std::string>(content_));
    // A list counts as its joined text, so one that holds just 5 is parsed as "5".
    case Kind::List: return parseNumber(toText());
    default: return kNaN;
  }
}

int32_t Value::toInt() const { return tillora::toInt(toNumber()); }
uint32_t Value::toUint() const { return tillora::toUint(toNumber()); }
int64_t Value::toInt64() const { return tillora::toInt64(toNumber()); }

std::string Value::toText() const {
  switch (kind()) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return truthy() ? "true" : "false";
    case Kind::Number: return tillora::toText(toNumber());
    case Kind::Text: return std::get<std::string>(content_);
    case Kind::List: {
      List open;
      return joinedTexts(*this, open);
    }
    case Kind::Callable: return "[function]";
    default: return "[object Object]";
  }
}

std::string Value::textOr(std::string_view fallback) const { return isNone() ? std::string(fallback) : toText(); }
double Value::numberOr(double fallback) const { return isNone() ? fallback : toNumber(); }

Ref<Object> Value::object() const { return isObject() ? std::get<Ref<Object>>(content_) : nullptr; }

Value Value::call(const List& arguments) const {
  if (!isCallable()) throw std::logic_error("a value that is not callable was called");
  const auto function = std::get<std::shared_ptr<Function>>(content_);  // The call may overwrite this value.
  return (*function)(arguments);
}

Value Value::operator[](std::string_view key) const {
  if (const Map* map = asMap()) {
    const Value* found = map->find(key);
    return found ? *found : Value();
  }
  // has() is false for kinds that are no collection, so items() is not reached and does not throw.
  return has(key) ? items()[*indexOf(key)] : Value();
}

Value Value::at(int64_t index) const {
  if (isMap()) return (*this)[std::to_string(index)];
  return index >= 0 && static_cast<size_t>(index) < size() ? items()[index] : Value();
}

bool Value::has(std::string_view key) const {
  if (const Map* map = asMap()) return map->find(key) != nullptr;
  // A key that is no index becomes size(), which is not below itself, so the answer is false.
  return indexOf(key).value_or(size()) < size();
}

size_t Value::size() const {
  if (const Map* map = asMap()) return map->entries().size();
  return isList() ? items().size() : 0;
}

Value::List Value::values() const {
  if (isList()) return items();
  List values;
  for (Entry& entry : entries()) values.push_back(std::move(entry.second));
  return values;
}

std::vector<Value::Entry> Value::entries() const {
  if (const Map* map = asMap()) return map->entries();
  std::vector<Entry> entries;
  for (size_t i = 0; i < size(); ++i) entries.emplace_back(std::to_string(i), items()[i]);
  return entries;
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> keys;
  for (Entry& entry : entries()) keys.push_back(std::move(entry.first));
  return keys;
}

const Value& Value::set(std::string_view key, Value value) const {
  if (Map* map = asMap()) {
    map->set(key, std::move(value));
    return *this;
  }
  const auto index = indexOf(key);
  if (!index) throw std::logic_error("\"" + std::string(key) + "\" was set in a value that is no map");
  return setAt(*index, std::move(value));
}

const Value& Value::setAt(size_t index, Value value) const {
  if (isMap()) return set(std::to_string(index), std::move(value));
  List& list = items();
  // A list of 3 takes indices up to 1048579. Setting 5 in a list of 2 makes it 6 long, with
  // Undefined in places 2 to 4.
  if (index > list.size() + kMaxListGap) throw std::out_of_range("an index lies far beyond the end of its list");
  if (index >= list.size()) list.resize(index + 1);
  list[index] = std::move(value);
  return *this;
}

const Value& Value::push(Value value) const {
  // A map may have taken that number already: with keys "0" and "2", size() is 2 and the new key
  // is "3".
  size_t index = size();
  while (isMap() && has(std::to_string(index))) ++index;
  return setAt(index, std::move(value));
}

// A list keeps its length, so that the other items keep their keys.
bool Value::remove(std::string_view key) const {
  if (Map* map = asMap()) return map->remove(key);
  List& list = items();
  if (!has(key)) return false;
  list[*indexOf(key)] = Value();
  return true;
}

// Const, yet it hands out the shared list itself: what the caller changes shows in each Value that
// shares it.
Value::List& Value::items() const {
  if (!isList()) throw std::logic_error("a value that is no list was used as one");
  return *std::get<std::shared_ptr<List>>(content_);
}

Value::Map* Value::asMap() const { return isMap() ? std::get<std::shared_ptr<Map>>(content_).get() : nullptr; }

Value Value::clone() const {
  List open;
  return deepCopy(*this, open);
}

// Collections and functions are equal only when shared, not when their contents match, and NaN
// differs from itself.
bool Value::operator==(const Value& other) const { return content_ == other.content_; }

bool Value::looseEquals(const Value& other) const {
  if (isNone() || other.isNone()) return isNone() && other.isNone();
  const auto isPlain = [](const Value& value) { return value.isBoolean() || value.isNumber() || value.isText(); };
  // Plain values of different kinds meet as numbers, so the text "5" equals 5; two texts compare
  // as text, so "1" and "1.0" differ.
  if (kind() != other.kind() && isPlain(*this) && isPlain(other)) return toNumber() == other.toNumber();
  return *this == other;
}

}  // namespace tillora
