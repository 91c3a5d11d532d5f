// What the binding tables have registered. Binding.h writes it and Reflection.h reads it.
#pragma once

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/core/Event.h"

namespace tillora::reflect {

// A function, method or field, called with Values. It holds no more than a pointer to one, which keeps the tables
// quick to compile: all functions of one signature share their code.
class Thunk {
 public:
  using Run = Value (*)(const Thunk& thunk, const Value::List& arguments);

  Thunk() = default;
  template <class Target>
  Thunk(Run run, Target target) : run_(run) {
    static_assert(sizeof target <= sizeof target_);
    std::memcpy(target_.data(), &target, sizeof target);
  }

  explicit operator bool() const { return run_ != nullptr; }
  Value operator()(const Value::List& arguments) const { return run_(*this, arguments); }
  template <class Target>
  Target target() const {
    Target target;
    std::memcpy(&target, target_.data(), sizeof target);
    return target;
  }

 private:
  Run run_ = nullptr;
  std::array<char, 2 * sizeof(void*)> target_{};
};

// What the argument at a place, counted from 0, is when it is left out.
struct Default {
  size_t place;
  Value value;
};

// The thunks of a member that is not static take the object as their first argument.
struct Member {
  enum class Kind { Property, Method, Constant, Constructor };

  std::string_view name;
  Kind kind;
  bool isStatic = false;
  Thunk run;  // A property's getter.
  Thunk write;
  std::vector<Default> defaults;
  Value value;  // Of a constant.
};

// Methods under these names read a name that the class lacks (answering undefined when they cannot either), write one
// (answering whether they did), list the names for a loop, and construct the class.
inline constexpr std::string_view kLookUp = "(lookUp)";
inline constexpr std::string_view kAssign = "(assign)";
inline constexpr std::string_view kKeys = "(keys)";
inline constexpr std::string_view kConstructor = "(new)";

struct Type {
  std::string_view fullName;
  bool (*isInstance)(const Value& value) = nullptr;
  const std::type_info* self = nullptr;
  const std::type_info* base = nullptr;
  std::shared_ptr<Event> (*copyEvent)(const Event& event) = nullptr;
};

struct BoundClass {
  Type type;
  std::map<std::string_view, Member> members;
  std::map<std::string_view, Member> statics;
};

// Defining one, at namespace scope, registers it.
class Binding {
 public:
  Binding(const Type& type, std::initializer_list<Member> members);
  // Functions that belong to no class, by their full names.
  explicit Binding(std::initializer_list<Member> functions);
};

// By full name.
const std::map<std::string_view, BoundClass>& boundClasses();
const BoundClass* findBoundClass(std::string_view fullName);
const Member* findBoundFunction(std::string_view fullName);
// The classes whose members the value has, subclasses first. The last is that of all values.
const std::vector<const BoundClass*>& classesOf(const Value& value);

}  // namespace tillora::reflect
