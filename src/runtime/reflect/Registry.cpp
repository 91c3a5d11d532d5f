/*
 * Keeps the tables that Binding objects fill and answers lookups by full name. For a value it also
 * works out which bound classes apply, subclasses first, and caches that list by the value's kind
 * and dynamic type. Bindings must therefore be registered before the first lookup of a type they
 * concern.
 */
#include "runtime/reflect/Registry.h"

#include <algorithm>
#include <typeindex>

#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

// Filled before main(), and the same for every run.
struct Registry {
  std::map<std::string_view, BoundClass> classes;
  std::map<std::string_view, Member> functions;
  std::map<std::pair<Value::Kind, std::type_index>, std::vector<const BoundClass*>> classesByType;
};

// Built on first use, so bindings in other source files can register whatever the order of static
// initialisation.
Registry& registry() {
  static Registry instance;
  return instance;
}

// How many bound classes it derives from; -1 for the class of all values.
int depthOf(const BoundClass& bound) {
  // Sorts behind classes without a bound base, which have depth 0.
  if (bound.type.fullName == "Object") return -1;
  for (const auto& [name, other] : registry().classes) {
    if (bound.type.base && other.type.self && *other.type.self == *bound.type.base) return depthOf(other) + 1;
  }
  return 0;
}

std::type_index dynamicTypeOf(const Value& value) {
  // An event counts by its own type; by the handle's type, all events would share one cached list.
  if (const Event* event = EventHandle::eventOf(value)) return typeid(*event);
  const Object* object = value.object().get();
  return object ? typeid(*object) : typeid(void);
}

const Binding kObject({"Object", [](const Value& value) { return !value.isNone(); }},
                      {
                          constructor([] { return Value::map(); }),
                          method("hasOwnProperty", &has),
                          method("toString", &textOf),
                      });

}  // namespace

Binding::Binding(const Type& type, std::initializer_list<Member> members) {
  BoundClass& bound = registry().classes[type.fullName];
  bound.type = type;
  // emplace() keeps the first member of a name. The names are views, so their texts must outlive
  // the registry.
  for (const Member& member : members) (member.isStatic ? bound.statics : bound.members).emplace(member.name, member);
}

Binding::Binding(std::initializer_list<Member> functions) {
  for (const Member& function : functions) registry().functions.emplace(function.name, function);
}

const std::map<std::string_view, BoundClass>& boundClasses() { return registry().classes; }

const BoundClass* findBoundClass(std::string_view fullName) {
  const auto found = registry().classes.find(fullName);
  return found == registry().classes.end() ? nullptr : &found->second;
}

const Member* findBoundFunction(std::string_view fullName) {
  const auto found = registry().functions.find(fullName);
  return found == registry().functions.end() ? nullptr : &found->second;
}

const std::vector<const BoundClass*>& classesOf(const Value& value) {
  // The first value of a type decides for all later ones, so the instance test of a class with
  // members may depend only on kind and dynamic type.
  const auto [entry, isNew] = registry().classesByType.try_emplace({value.kind(), dynamicTypeOf(value)});
  auto& classes = entry->second;
  if (!isNew) return classes;
  for (const auto& [name, bound] : registry().classes) {
    // Classes with nothing but statics drop out before their instance test is called.
    if (!bound.members.empty() && bound.type.isInstance(value)) classes.push_back(&bound);
  }
  std::ranges::stable_sort(classes, std::greater(), [](const BoundClass* bound) { return depthOf(*bound); });
  return classes;
}

}  // namespace tillora::reflect
