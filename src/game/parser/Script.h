// The interpreter's facade: the names that scripts are offered, loading classes, and running snippets on the global
// script object. Syntax errors, and errors outside any method call, are thrown. See docs/scripts.md.
//
//   auto app = Script::getAPI("app").as<IFarmApplication>();
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class DY;
class GenTree;

class Script {
 public:
  static constexpr char kGlobalClass[] = "____globalclass";

  // ---- Names.

  // A script object sees the names that were registered when the latest object of its class was made.
  static void addAPI(std::string_view name, Value value);
  // Null for a name that is not registered, or whose value is falsy. "app" is there from the application's start.
  static Value getAPI(std::string_view name);
  static const Value& defaults();

  // The bound class or function of that full name, else the art symbol as a class; undefined when there is neither.
  static Value getDef(std::string_view fullName);
  // As getDef(), for a name without dots that stands for a class.
  static Value topLevelClass(std::string_view name);

  // The display object that scripts know as `_root`.
  static const Value& root();
  static void setRoot(Value root);
  // The global script object; empty until init().
  static Ref<DY>& vm();
  // A callable that gets what scripts trace, and an object whose "log" gets their errors. Both are unset at first.
  static Value& output();
  static Value& Debug();
  // In the package; see GenTree::hasScript().
  static std::string scriptdir;

  // ---- Running.

  // Registers the basic names, and makes a new global class, from `code` if given, and its object.
  static void init(Value root, std::string_view code = {});
  // Lets go of every script object, and of all that scripts have hung on the game's objects. Classes and names stay.
  static void releaseObjects();

  // Drops every "public ", "private " and "protected " first, also in string literals.
  static Ref<GenTree> LoadFromString(std::string_view text);
  static Ref<DY> New(const std::string& className = "__DY", Value::List arguments = {});
  // A method of the global object, as a callable.
  static Value getFunc(const std::string& name);

  // Adds the text's variables and functions to a class, and runs its statements on the global object.
  static Value declare(std::string_view text, std::string_view className = kGlobalClass);
  // An expression, and a sequence of statements. Any arguments are the list `args` to them.
  static Value eval(const std::string& text, const Value::List& arguments = {});
  static Value execute(const std::string& text, const Value::List& arguments = {});

  // Data as a literal of the language, and back. Null items of a list leave gaps, which decode() refuses.
  static std::string encode(const Value& value);
  static Value decode(const std::string& text);
};

}  // namespace tillora
