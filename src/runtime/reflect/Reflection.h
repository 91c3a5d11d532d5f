// Reading, writing and calling by name, on any Value: the entries of lists and maps, the members that a binding table
// gives a class (docs/scripts.md), and whatever a Dynamic object answers. Nothing else can be reached.
//
//   reflect::call(Ref(&app), "showShop", {"1"});
//   reflect::setPath(clip, "panel.titleTF.text", "丰收");
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora::reflect {

// A name that cannot be used in that way, or a value of the wrong type.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Undefined for a name that the holder lacks; a method comes as a callable. Throws for undefined and null.
Value get(const Value& holder, std::string_view name);
// A name that an object's class lacks is kept beside the object. Throws for one that can only be read.
void set(const Value& holder, std::string_view name, const Value& value);
// What every value has, such as "toString", does not count.
bool has(const Value& holder, std::string_view name);
// Arguments are converted to what the method takes, so texts do for numbers. Throws when there is no such method.
Value call(const Value& holder, std::string_view name, const Value::List& arguments = {});
// The names that a loop over the holder visits: no members of classes.
std::vector<std::string> keys(const Value& holder);

// By a dotted path, in which a clip's children count as its properties. Where the path breaks off, these answer
// undefined and false.
Value getPath(const Value& root, std::string_view path);
bool setPath(const Value& root, std::string_view path, const Value& value);

// As Value's conversions, but an object is asked for its "toString" or "valueOf".
std::string textOf(const Value& value);
Value primitiveOf(const Value& value);
inline double numberOf(const Value& value) { return primitiveOf(value).toNumber(); }

// The bound class or function of that full name; undefined when there is none.
Value findDefinition(std::string_view fullName);

// An object that answers to names by itself, after the members that are bound for its class.
class Dynamic : public Object {
 public:
  virtual Value getProperty(std::string_view name) = 0;
  virtual void setProperty(std::string_view name, const Value& value) = 0;
  virtual bool hasProperty(std::string_view name) = 0;
  virtual std::vector<std::string> propertyNames() = 0;
  // Calls what getProperty() answers, unless overridden.
  virtual Value callProperty(std::string_view name, const Value::List& arguments);
  virtual std::string toString() const = 0;
};

// A class as a value. Its properties are its static members, and whatever has been set on it.
class Class : public Dynamic {
 public:
  explicit Class(std::string_view fullName) : fullName_(fullName) {}

  virtual Value construct(const Value::List& arguments) = 0;
  virtual bool isInstance(const Value& value) const = 0;

  Value getProperty(std::string_view name) override;
  void setProperty(std::string_view name, const Value& value) override;
  bool hasProperty(std::string_view name) override;
  std::vector<std::string> propertyNames() override;
  // "[class Sprite]".
  std::string toString() const override;

 private:
  std::string fullName_;
};

// "Sprite" of "runtime.display.Sprite".
std::string_view shortName(std::string_view fullName);

}  // namespace tillora::reflect
