// The words in which a folder's bindings.cpp offers its classes to scripts and activities. See docs/scripts.md.
//
//   const Binding kHive(type<Hive, EventDispatcher>("game.modules.hive.Hive"), {
//       constructs<Hive, int>(),
//       field("honey", &Hive::honey),
//       property("level", &Hive::level, &Hive::setLevel),
//       method("harvest", &Hive::harvest, {{0, true}}),
//       constant("FULL", Hive::FULL),
//   });
//
// Wherever a method is expected, a function or a lambda without captures that takes the object first does as well.
#pragma once

#include <utility>

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Registry.h"

namespace tillora::reflect {

// As the last parameter of a function: all further arguments.
struct Rest : Value::List {};

namespace detail {

// An argument that is left out counts as null, and so as 0 for a number; only a Value can tell the difference.
template <class Param>
decltype(auto) argument(const Value::List& arguments, size_t place) {
  using T = std::remove_cvref_t<Param>;
  if constexpr (std::is_same_v<T, Rest>) {
    return Rest{{arguments.begin() + std::min(place, arguments.size()), arguments.end()}};
  } else if constexpr (std::is_same_v<T, Value>) {
    return place < arguments.size() ? arguments[place] : Value();
  } else if constexpr (std::is_same_v<Param, T&>) {
    return require<T>(place < arguments.size() ? arguments[place] : Value());
  } else {
    return fromValue<T>(place < arguments.size() ? arguments[place] : Value(nullptr));
  }
}

template <class Target, class Result, class Places, class... Params>
struct Caller;

template <class Target, class Result, size_t... Place, class... Params>
struct Caller<Target, Result, std::index_sequence<Place...>, Params...> {
  static Value run(const Thunk& thunk, [[maybe_unused]] const Value::List& arguments) {
    if constexpr (std::is_void_v<Result>) {
      apply(thunk.target<Target>(), argument<Params>(arguments, Place)...);
      return {};
    } else {
      return toValue(apply(thunk.target<Target>(), argument<Params>(arguments, Place)...));
    }
  }

  template <class... Args>
  static Result apply(Target function, Args&&... args) requires std::is_pointer_v<Target> {
    return function(static_cast<Args&&>(args)...);
  }
  template <class Self, class... Args>
  static Result apply(Target method, Self& self, Args&&... args) requires std::is_member_pointer_v<Target> {
    return (self.*method)(static_cast<Args&&>(args)...);
  }
};

template <class Result, class... Params, class Target>
Thunk callerOf(Target target) {
  return {&Caller<Target, Result, std::index_sequence_for<Params...>, Params...>::run, target};
}

template <class Result, class... Params>
Thunk thunk(Result (*function)(Params...)) {
  return callerOf<Result, Params...>(function);
}
template <class Result, class Self, class... Params>
Thunk thunk(Result (Self::*method)(Params...)) {
  return callerOf<Result, Self&, Params...>(method);
}
template <class Result, class Self, class... Params>
Thunk thunk(Result (Self::*method)(Params...) const) {
  return callerOf<Result, Self&, Params...>(method);
}
template <class Lambda>
requires std::is_class_v<Lambda> Thunk thunk(Lambda lambda) { return thunk(+lambda); }
inline Thunk thunk(std::nullptr_t) { return {}; }

template <class Self, class T>
struct FieldAccess {
  static T& place(const Thunk& thunk, const Value& self) { return require<Self>(self).*thunk.target<T Self::*>(); }
  static Value read(const Thunk& thunk, const Value::List& arguments) { return toValue(place(thunk, arguments[0])); }
  static Value write(const Thunk& thunk, const Value::List& arguments) {
    place(thunk, arguments[0]) = fromValue<T>(arguments[1]);
    return {};
  }
};

template <class T>
Value readVariable(const Thunk& thunk, const Value::List&) {
  return toValue(*thunk.target<const T*>());
}

}  // namespace detail

// Instances of T have the members of every bound class that they belong to. `Base`, the nearest bound base class,
// only settles which of two members of one name counts.
template <class T, class Base = void>
Type type(std::string_view fullName) {
  Type described{fullName, [](const Value& value) { return peek<T>(value) != nullptr; }, &typeid(T), &typeid(Base)};
  if constexpr (IsEvent<T>) {
    described.copyEvent = [](const Event& event) -> std::shared_ptr<Event> {
      return std::make_shared<T>(static_cast<const T&>(event));
    };
  }
  return described;
}

// A class that has only static members.
inline Type statics(std::string_view fullName) { return {fullName}; }

template <class Function>
Member constructor(Function create, std::vector<Default> defaults = {}) {
  return {kConstructor, Member::Kind::Constructor, true, detail::thunk(create), {}, std::move(defaults)};
}

template <class T, class... Params>
Member constructs(std::vector<Default> defaults = {}) {
  const auto create = [](Params... arguments) {
    if constexpr (IsShared<T>) {
      return make<T>(static_cast<Params&&>(arguments)...);
    } else {
      return T(static_cast<Params&&>(arguments)...);
    }
  };
  return constructor(create, std::move(defaults));
}

template <class Method>
Member method(std::string_view name, Method target, std::vector<Default> defaults = {}) {
  return {name, Member::Kind::Method, false, detail::thunk(target), {}, std::move(defaults)};
}

// Either accessor may be nullptr.
template <class Getter, class Setter = std::nullptr_t>
Member property(std::string_view name, Getter getter, Setter setter = nullptr) {
  return {name, Member::Kind::Property, false, detail::thunk(getter), detail::thunk(setter)};
}

template <class Self, class T>
Member readOnlyField(std::string_view name, T Self::*target) {
  return {name, Member::Kind::Property, false, {&detail::FieldAccess<Self, T>::read, target}};
}

template <class Self, class T>
Member field(std::string_view name, T Self::*target) {
  using Access = detail::FieldAccess<Self, T>;
  return {name, Member::Kind::Property, false, {&Access::read, target}, {&Access::write, target}};
}

// The static members. A variable can only be read.
template <class Function>
Member function(std::string_view name, Function target, std::vector<Default> defaults = {}) {
  return {name, Member::Kind::Method, true, detail::thunk(target), {}, std::move(defaults)};
}

template <class Getter, class Setter = std::nullptr_t>
Member staticProperty(std::string_view name, Getter getter, Setter setter = nullptr) {
  return {name, Member::Kind::Property, true, detail::thunk(getter), detail::thunk(setter)};
}

template <class T>
Member variable(std::string_view name, const T* target) {
  return {name, Member::Kind::Property, true, {&detail::readVariable<T>, target}};
}

inline Member constant(std::string_view name, Value value) {
  return {.name = name, .kind = Member::Kind::Constant, .isStatic = true, .value = std::move(value)};
}

}  // namespace tillora::reflect

// Short forms for members that scripts know by their own names.
#define BIND_FIELD(Class, name) ::tillora::reflect::field(#name, &Class::name)
#define BIND_GETTER(Class, name) ::tillora::reflect::property(#name, &Class::name)
#define BIND_METHOD(Class, name) ::tillora::reflect::method(#name, &Class::name)
#define BIND_FUNCTION(Class, name) ::tillora::reflect::function(#name, &Class::name)
#define BIND_VARIABLE(Class, name) ::tillora::reflect::variable(#name, &Class::name)
#define BIND_CONSTANT(Class, name) ::tillora::reflect::constant(#name, Class::name)
