// Between Values and the types that bound functions take and answer:
//
//   numbers, booleans, enumerations, texts   by Value's conversions; undefined and null are 0, false and ""
//   Ref<T>, T* and T& of an object           the object, which must be a T
//   vector, map by text, optional, variant   a list, a map, null or the content; each a copy
//   function                                 a callable, or null for none
//   an event                                 an EventHandle
//   any other T                              a Boxed<T>; null stands for T()
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/reflect/EventHandle.h"
#include "runtime/reflect/Reflection.h"

namespace tillora::reflect {

template <class T>
concept IsEvent = std::is_base_of_v<Event, T>;
// An Object, or an interface of one.
template <class T>
concept IsShared = std::is_polymorphic_v<T> && !IsEvent<T> && !std::is_base_of_v<std::exception, T>;

[[noreturn]] void throwWrongType(const Value& value);

// The T that the value is or holds, or nullptr.
template <class T>
T* peek(const Value& value) {
  if constexpr (IsEvent<T>) {
    return dynamic_cast<T*>(EventHandle::eventOf(value));
  } else if constexpr (IsShared<T>) {
    return dynamic_cast<T*>(value.object().get());
  } else {
    auto* boxed = dynamic_cast<Boxed<T>*>(value.object().get());
    return boxed ? &boxed->content : nullptr;
  }
}

template <class T>
T& require(const Value& value) {
  T* found = peek<T>(value);
  if (!found) throwWrongType(value);
  return *found;
}

// Specialise it, in a header, for a type that should not go in a box.
template <class T>
struct Convert {
  static decltype(auto) from(const Value& value) {
    if constexpr (std::is_base_of_v<Value, T>) {
      return T(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      return value.truthy();
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(numberOf(value));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<T>(sizeof(T) > sizeof(int32_t) ? primitiveOf(value).toInt64() : primitiveOf(value).toInt());
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return value.isNone() ? std::string() : textOf(value);
    } else if constexpr (std::is_polymorphic_v<T>) {
      return require<T>(value);
    } else {
      return value.isNone() ? T() : T(require<T>(value));
    }
  }

  static Value to(const T& content) {
    if constexpr (std::is_convertible_v<const T&, Value>) {
      return content;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(content);
    } else if constexpr (IsEvent<T>) {
      return make<EventHandle>(std::make_shared<T>(content));
    } else if constexpr (IsShared<T>) {
      return Ref<Object>(dynamic_cast<Object*>(const_cast<T*>(&content)));
    } else {
      return Value::box(content);
    }
  }
};

template <class T>
decltype(auto) fromValue(const Value& value) {
  return Convert<std::remove_cvref_t<T>>::from(value);
}

template <class T>
Value toValue(const T& content) {
  return Convert<T>::to(content);
}

template <IsShared T>
struct Convert<T*> {
  static T* from(const Value& value) { return value.isNone() ? nullptr : &require<T>(value); }
  static Value to(T* object) { return object ? toValue(*object) : nullptr; }
};

template <class T>
struct Convert<Ref<T>> {
  static Ref<T> from(const Value& value) { return Convert<T*>::from(value); }
  static Value to(const Ref<T>& object) { return object; }
};

template <class T>
struct Convert<std::optional<T>> {
  static std::optional<T> from(const Value& value) {
    return value.isNone() ? std::nullopt : std::optional<T>(fromValue<T>(value));
  }
  static Value to(const std::optional<T>& content) { return content ? toValue(*content) : nullptr; }
};

template <class T>
struct Convert<std::vector<T>> {
  static std::vector<T> from(const Value& list) {
    std::vector<T> items;
    for (const Value& item : list.values()) items.push_back(fromValue<T>(item));
    return items;
  }
  static Value to(const std::vector<T>& items) {
    const Value list = Value::list();
    for (const T& item : items) list.push(toValue(item));
    return list;
  }
};

template <class T, class Order>
struct Convert<std::map<std::string, T, Order>> {
  static std::map<std::string, T, Order> from(const Value& map) {
    std::map<std::string, T, Order> entries;
    for (const auto& [key, item] : map.entries()) entries.emplace(key, fromValue<T>(item));
    return entries;
  }
  static Value to(const std::map<std::string, T, Order>& entries) {
    const Value map = Value::map();
    for (const auto& [key, item] : entries) map.set(key, toValue(item));
    return map;
  }
};

template <class... T>
struct Convert<std::variant<T...>> {
  static std::variant<T...> from(const Value& value) {
    std::variant<T...> content;
    if (!((peek<T>(value) && (content = *peek<T>(value), true)) || ...)) throwWrongType(value);
    return content;
  }
  static Value to(const std::variant<T...>& content) {
    return std::visit([](const auto& alternative) { return toValue(alternative); }, content);
  }
};

template <class Result, class... Params>
struct Convert<std::function<Result(Params...)>> {
  static std::function<Result(Params...)> from(const Value& function) {
    if (function.isNone()) return nullptr;
    if (!function.isCallable()) throwWrongType(function);
    return [function](Params... arguments) -> Result {
      [[maybe_unused]] const Value result = function.call({toValue(arguments)...});
      if constexpr (!std::is_void_v<Result>) return fromValue<Result>(result);
    };
  }
};

}  // namespace tillora::reflect
