// The one loose type: JSON answers, configuration, event data, stored values and script values. Reading never fails:
// a missing key, a bad index or a look-up in something that is no map gives undefined. Lists and maps are shared by
// reference, so a copy of a Value sees changes made through the first; clone() makes a separate one.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/Object.h"

namespace tillora {

// Carries any C++ value as an object, for typed event data.
template <class T>
class Boxed final : public Object {
 public:
  explicit Boxed(T content) : content(std::move(content)) {}
  T content;
};

class Value {
 public:
  enum class Kind { Undefined, Null, Boolean, Number, Text, List, Map, Object, Callable };
  using List = std::vector<Value>;
  using Entry = std::pair<std::string, Value>;
  using Function = std::function<Value(const List& arguments)>;

  Value();
  Value(std::nullptr_t);
  template <std::same_as<bool> B>
  Value(B flag) : Value(Tag(), flag) {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::same_as<N, bool>) Value(N number)
      : Value(Tag(), static_cast<double>(number)) {}
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  // An empty Ref gives null.
  template <class T>
  Value(const Ref<T>& object) : Value(Tag(), Ref<Object>(object)) {}
  Value(const Value& other);
  Value(Value&& other) noexcept;
  ~Value();
  // Only variables can be assigned to: `map["key"] = 1` does not compile; use set().
  Value& operator=(const Value& other) &;
  Value& operator=(Value&& other) & noexcept;

  static Value list(List items = {});
  static Value map(std::initializer_list<Entry> entries = {});
  static Value callable(Function function);
  template <class T>
  static Value box(T content) {
    return make<Boxed<T>>(std::move(content));
  }

  Kind kind() const;
  bool isUndefined() const { return kind() == Kind::Undefined; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isNone() const { return isUndefined() || isNull(); }
  bool isBoolean() const { return kind() == Kind::Boolean; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isMap() const { return kind() == Kind::Map; }
  bool isObject() const { return kind() == Kind::Object; }
  bool isCallable() const { return kind() == Kind::Callable; }

  // False for undefined, null, false, 0, not-a-number and the empty text.
  bool truthy() const;
  // Undefined gives not-a-number, null 0; a text is read by parseNumber().
  double toNumber() const;
  // The number cut toward zero and wrapped; not-a-number gives 0.
  int32_t toInt() const;
  uint32_t toUint() const;
  int64_t toInt64() const;
  // "undefined", "null", "true", the shortest number text, a list's texts joined with ",", "[object Object]".
  std::string toText() const;
  // As toText(), but undefined and null give `fallback`.
  std::string textOr(std::string_view fallback = "") const;
  double numberOr(double fallback) const;

  // The object as a T; empty when this is anything else.
  template <class T>
  Ref<T> as() const {
    return object().template as<T>();
  }
  // What box() was given, or nullptr when this holds no T.
  template <class T>
  T* unbox() const {
    auto boxed = as<Boxed<T>>();
    return boxed ? &boxed->content : nullptr;
  }
  Ref<Object> object() const;
  // Throws when this is not callable.
  Value call(const List& arguments = {}) const;

  // Lists and maps stand in for each other: a list answers to "0", and a map to 0.
  Value operator[](std::string_view key) const;
  template <std::integral I>
  Value operator[](I index) const {
    return at(static_cast<int64_t>(index));
  }
  bool has(std::string_view key) const;
  // The number of items or entries; 0 for anything else.
  size_t size() const;
  // Copies, safe to walk while the collection changes. A map keeps the order in which its keys were first set.
  List values() const;
  std::vector<Entry> entries() const;
  std::vector<std::string> keys() const;

  // These change the shared collection, and throw when this is none.
  const Value& set(std::string_view key, Value value) const;
  const Value& setAt(size_t index, Value value) const;
  const Value& push(Value value) const;
  bool remove(std::string_view key) const;
  // The list itself, for sorting and splicing.
  List& items() const;

  // A deep copy of lists and maps; objects and callables stay shared.
  Value clone() const;

  // Same kind and content; lists, maps, objects and callables by identity.
  bool operator==(const Value& other) const;
  // As ==, but null equals undefined, and numbers, texts and booleans of different kinds compare as numbers.
  bool looseEquals(const Value& other) const;

 private:
  struct Tag {};
  class Map;

  Value(Tag, bool flag);
  Value(Tag, double number);
  Value(Tag, Ref<Object> object);
  Value at(int64_t index) const;
  Map* asMap() const;

  std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<List>, std::shared_ptr<Map>,
               Ref<Object>, std::shared_ptr<Function>>
      content_;
};

}  // namespace tillora
