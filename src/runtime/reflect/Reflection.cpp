/*
 * Resolves names on Values for reading, writing and calling. Each operation tries several places
 * in an order of its own: entries, bound members from the registry, the answers of a Dynamic
 * object, properties kept beside the object, and the hooks for unknown names. Getters, methods and
 * constructors go through invoke(), which completes the arguments and limits the nesting. Bound
 * classes and free functions become Values in findDefinition(), once per run.
 */
#include "runtime/reflect/Reflection.h"

#include <fmt/core.h>

#include <map>

#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/reflect/Attachments.h"
#include "runtime/reflect/Registry.h"

namespace tillora::reflect {
namespace {

// A list can contain itself, and its text would then recurse until the stack ran out.
constexpr int kMaxListDepth = 200;
constexpr int kMaxCallDepth = 200;

enum class Inherited { No, Yes };

const Member* findIn(const std::map<std::string_view, Member>& members, std::string_view name) {
  const auto found = members.find(name);
  return found == members.end() ? nullptr : &found->second;
}

// `inherited` says whether the members of all values count.
const Member* findMember(const Value& holder, std::string_view name, Inherited inherited = Inherited::Yes) {
  const auto& classes = classesOf(holder);
  // Subclasses stand first, so a member of the most derived class hides those of its bases. The
  // last entry is the class of all values, which Inherited::No leaves out.
  for (const BoundClass* bound : classes) {
    if (bound == classes.back() && inherited == Inherited::No) break;
    if (const Member* member = findIn(bound->members, name)) return member;
  }
  return nullptr;
}

// Bound functions can be made to call each other without end.
class CallDepth {
 public:
  CallDepth() {
    // Checked before counting: the destructor does not run for a constructor that throws, so a
    // count raised first would stay raised.
    if (depth_ >= kMaxCallDepth) throw Error("RangeError: calls are nested too deeply");
    ++depth_;
  }
  ~CallDepth() { --depth_; }

 private:
  static inline int depth_ = 0;
};

// Default places do not count the receiver, so it goes in front only after they are filled. With
// the default {1, -1}, the arguments [2] grow to [2, undefined], become [2, -1], and a method then
// runs with [self, 2, -1]. An undefined that is passed explicitly is replaced too.
Value invoke(const Member& member, const Value& self, Value::List arguments) {
  const CallDepth depth;
  for (const auto& [place, value] : member.defaults) {
    if (arguments.size() <= place) arguments.resize(place + 1);
    if (arguments[place].isUndefined()) arguments[place] = value;
  }
  if (!member.isStatic) arguments.insert(arguments.begin(), self);
  return member.run(arguments);
}

Value read(const Member& member, const Value& self) {
  if (member.kind == Member::Kind::Constant) return member.value;
  if (member.kind == Member::Kind::Property) return member.run ? invoke(member, self, {}) : Value();
  // The callable keeps its receiver, so it can be passed around and called alone. It only refers
  // to the member, which must stay where it is in the registry's map.
  return Value::callable([&member, self](const Value::List& arguments) { return invoke(member, self, arguments); });
}

void write(const Member& member, const Value& self, const Value& value) {
  if (!member.write) throw Error(fmt::format("ReferenceError: {} can only be read", member.name));
  member.write(member.isStatic ? Value::List{value} : Value::List{self, value});
}

Value callValue(const Value& function, std::string_view name, const Value::List& arguments) {
  if (!function.isCallable()) throw Error(fmt::format("TypeError: {} is not a function", name));
  return function.call(arguments);
}

// Asked last, after the places where a value could be stored. Undefined stands both for a class
// without the hook and for a hook that does not know the name.
Value lookUp(const Value& holder, std::string_view name) {
  const Member* member = findMember(holder, kLookUp);
  return member ? invoke(*member, holder, {name}) : Value();
}

// The entries of a list or map, or an object's added properties.
Value entriesOf(const Value& holder) { return holder.isObject() ? addedProperties(holder.object()) : holder; }

void requireSomething(const Value& holder, std::string_view name) {
  if (holder.isNone()) throw Error(fmt::format("TypeError: {} has no property {}", holder.toText(), name));
}

std::string listText(const Value& list, int depth) {
  if (depth > kMaxListDepth) throw Error("RangeError: a list is nested too deeply");
  std::vector<std::string> texts;
  for (const Value& item : list.values()) {
    // Inner lists recurse here and not through textOf(), which would start counting the depth from
    // 0 again. The list [1, null, [2, 3]] gives "1,,2,3".
    if (item.isList()) {
      texts.push_back(listText(item, depth + 1));
    } else {
      texts.push_back(item.isNone() ? "" : textOf(item));
    }
  }
  return join(texts, ",");
}

// A bound class as a script sees it. Static members of the table come first; other names fall back
// to the properties that Class keeps beside the object. Statics are read with an empty receiver,
// which invoke() does not pass on.
class TableClass final : public Class {
 public:
  explicit TableClass(const BoundClass& bound) : Class(bound.type.fullName), bound_(bound) {}

  Value construct(const Value::List& arguments) override {
    const Member* constructor = findIn(bound_.statics, kConstructor);
    if (!constructor) throw Error("TypeError: " + toString() + " cannot be constructed");
    return invoke(*constructor, {}, arguments);
  }
  // A class bound without an instance test has no instances.
  bool isInstance(const Value& value) const override { return bound_.type.isInstance && bound_.type.isInstance(value); }

  Value getProperty(std::string_view name) override {
    const Member* member = findIn(bound_.statics, name);
    return member ? read(*member, {}) : Class::getProperty(name);
  }
  void setProperty(std::string_view name, const Value& value) override {
    // A static that can only be read makes write() throw; no added property is stored in its
    // place.
    const Member* member = findIn(bound_.statics, name);
    member ? write(*member, {}, value) : Class::setProperty(name, value);
  }
  bool hasProperty(std::string_view name) override { return bound_.statics.contains(name) || Class::hasProperty(name); }

 private:
  const BoundClass& bound_;
};

// One value for each definition, so that they compare equal.
struct Definitions {
  std::map<std::string, Value, std::less<>> byName;
};

}  // namespace

Value get(const Value& holder, std::string_view name) {
  requireSomething(holder, name);
  // Entries win over bound members, so a map with the key "toString" answers with that entry and
  // not with the method.
  if (holder.has(name)) return holder[name];
  if (const Member* member = findMember(holder, name)) return read(*member, holder);
  // The answer of a Dynamic is final, even when undefined: added properties and the hook are not
  // tried.
  if (const auto dynamic = holder.as<Dynamic>()) return dynamic->getProperty(name);
  const Value added = entriesOf(holder);
  return added.has(name) ? added[name] : lookUp(holder, name);
}

void set(const Value& holder, std::string_view name, const Value& value) {
  requireSomething(holder, name);
  // Leaving out the members of all values lets a map store a key such as "toString". A bound one
  // is written through its setter, as "length" of a list is.
  if (const Member* member = findMember(holder, name, Inherited::No)) return write(*member, holder, value);
  if (const auto dynamic = holder.as<Dynamic>()) return dynamic->setProperty(name, value);
  const Member* assign = findMember(holder, kAssign);
  // A hook that answers false has declined, and the value is stored as an ordinary entry or added
  // property.
  if (assign && invoke(*assign, holder, {name, value}).truthy()) return;
  (holder.isObject() ? addedProperties(holder.object(), true) : holder).set(name, value);
}

bool has(const Value& holder, std::string_view name) {
  if (holder.isNone()) return false;
  if (findMember(holder, name, Inherited::No)) return true;
  if (const auto dynamic = holder.as<Dynamic>()) return dynamic->hasProperty(name);
  return entriesOf(holder).has(name) || !lookUp(holder, name).isUndefined();
}

Value call(const Value& holder, std::string_view name, const Value::List& arguments) {
  const auto dynamic = holder.as<Dynamic>();
  // A Dynamic gets the call itself, so that an override of callProperty() sees it. With a bound
  // member of that name, get() supplies a callable that already knows the holder.
  if (dynamic && !findMember(holder, name)) return dynamic->callProperty(name, arguments);
  return callValue(get(holder, name), name, arguments);
}

std::vector<std::string> keys(const Value& holder) {
  if (const auto dynamic = holder.as<Dynamic>()) return dynamic->propertyNames();
  const Member* member = findMember(holder, kKeys);
  if (!member) return entriesOf(holder).keys();
  std::vector<std::string> names;
  for (const Value& name : invoke(*member, holder, {}).values()) names.push_back(name.toText());
  return names;
}

Value getPath(const Value& root, std::string_view path) {
  Value value = root;
  // get() throws for undefined and null, so the walk skips it once the path has broken off. A null
  // in the middle ends as undefined, while a null at the very end is returned as it is.
  for (const std::string& name : split(path, ".")) value = value.isNone() ? Value() : get(value, name);
  return value;
}

bool setPath(const Value& root, std::string_view path, const Value& value) {
  const size_t dot = path.rfind('.');
  // For "panel.titleTF.text" the last dot is at 13: the holder is found by "panel.titleTF" and
  // "text" is set on it. Without a dot the root is the holder.
  const Value holder = dot == std::string_view::npos ? root : getPath(root, path.substr(0, dot));
  if (holder.isNone()) return false;
  set(holder, shortName(path), value);
  return true;
}

std::string textOf(const Value& value) {
  if (value.isList()) return listText(value, 0);
  if (!value.isObject()) return value.toText();
  if (const auto dynamic = value.as<Dynamic>()) return dynamic->toString();
  // The "toString" of all values is bound to this very function, so finding it here would recurse
  // without end.
  if (const Member* member = findMember(value, "toString", Inherited::No)) return invoke(*member, value, {}).toText();
  return fmt::format("[object {}]", shortName(classesOf(value).front()->type.fullName));
}

Value primitiveOf(const Value& value) {
  if (!value.isObject() && !value.isList() && !value.isMap() && !value.isCallable()) return value;
  const Member* member = findMember(value, "valueOf");
  // Without a "valueOf" the text stands in, so numberOf() of the list [5] converts "5".
  return member ? invoke(*member, value, {}) : Value(textOf(value));
}

Value findDefinition(std::string_view fullName) {
  // A definition is made on first request and kept for the run. Names that are not found are not
  // remembered, and a class wins over a function of the same name.
  auto& known = perRun<Definitions>().byName;
  if (const auto found = known.find(fullName); found != known.end()) return found->second;
  if (const BoundClass* bound = findBoundClass(fullName))
    return known[std::string(fullName)] = make<TableClass>(*bound);
  if (const Member* function = findBoundFunction(fullName)) return known[std::string(fullName)] = read(*function, {});
  return {};
}

Value Dynamic::callProperty(std::string_view name, const Value::List& arguments) {
  return callValue(getProperty(name), name, arguments);
}

Value Class::getProperty(std::string_view name) { return addedProperties(this)[name]; }

void Class::setProperty(std::string_view name, const Value& value) { addedProperties(this, true).set(name, value); }

bool Class::hasProperty(std::string_view name) { return addedProperties(this).has(name); }

std::vector<std::string> Class::propertyNames() { return addedProperties(this).keys(); }

std::string Class::toString() const { return fmt::format("[class {}]", shortName(fullName_)); }

// Without a dot, rfind() gives npos, and npos + 1 wraps to 0, so the whole name comes back.
std::string_view shortName(std::string_view fullName) { return fullName.substr(fullName.rfind('.') + 1); }

}  // namespace tillora::reflect
