// How a script object evaluates expressions. A name is looked for in a different order when it is read, assigned to and
// called; scripts rely on all three.
#include "game/parse/ProxyFunc.h"
#include "game/parser/DY.h"
#include "game/parser/GenTree.h"
#include "game/parser/Operators.h"
#include "game/parser/Script.h"
#include "game/parser/ScriptError.h"

namespace tillora {
namespace {

using reflect::textOf;

// Eight arguments still reach construct() in newLocalClass(); a ninth leads to executeError() and
// no object is made.
constexpr size_t kMaxConstructorArguments = 8;
constexpr char kUnknownStatement[] = "解析出错=未知的语句";

[[noreturn]] void throwNoSuchMethod(const Value& holder, const std::string& name) {
  throw ScriptError(textOf(holder) + "不存在" + name + "方法");
}

// Looks the function up as a property of the holder and calls it with the arguments alone, so the
// holder itself is not passed on. A property that is absent or not callable raises a ScriptError.
Value callOn(const Value& holder, const std::string& name, const Value::List& arguments) {
  const Value function = reflect::get(holder, name);
  if (!function.isCallable()) throwNoSuchMethod(holder, name);
  return function.call(arguments);
}

// Gives undefined while there is no global object, so callers need no check of their own.
Value globalProperty(const std::string& name) { return Script::vm() ? reflect::get(Script::vm(), name) : Value(); }

}  // namespace

Value DY::getValue(const GNode& node) {
  using enum GNodeType;
  const Nesting nesting;
  switch (node.nodeType()) {
    case VarID: return node.word;
    case ConstID: return node.value();
    // A lone name can also stand for a method, an API entry or a global, so it takes the longer
    // search of readName(). A path such as `a.b` is resolved as a place first.
    case IDENT: return node.childs().size() == 1 ? readName(node[0].word) : readPath(node);
    case FunCall: return evaluateCall(node);
    case newClass: return evaluateNew(node);
    case MOP:
    case COP: return evaluateBinary(node);
    case LOP: return evaluateLogical(node);
    case LOPNot: return !getValue(node[0]).truthy();
    case Nagtive: return -reflect::numberOf(getValue(node[0]));
    case INCREMENT:
    case PREINCREMENT: return evaluateIncrement(node);
    case newArray: return Value::list(evaluateList(node, 0));
    case newObject: return evaluateObject(node);
    default: executeError(kUnknownStatement); return {};
  }
}

Value DY::evaluateBinary(const GNode& node) {
  // Two separate statements fix the order: the left operand runs first, which matters when one has
  // side effects, as in `i++ + i`. Both are evaluated even if the left one alone would settle the
  // result.
  const Value left = getValue(node[0]);
  const Value right = getValue(node[1]);
  return node.nodeType() == GNodeType::MOP ? calculate(node.word, left, right) : compare(node.word, left, right);
}

// A left side that decides the matter yields a boolean, not itself.
Value DY::evaluateLogical(const GNode& node) {
  const bool decisive = node.word == "||";
  // The right side is evaluated only if the left does not decide: `false || 5` gives 5, while
  // `false && f()` gives false and never calls f.
  return getValue(node[0]).truthy() == decisive ? Value(decisive) : getValue(node[1]);
}

// By the rule of "+", so the text "5" becomes "51".
Value DY::evaluateIncrement(const GNode& node) {
  const auto place = getLValue(node[0]);
  // An operand that is no name or path, as in `++(a + b)`, has no place to store to; the result is
  // then 0 and nothing is written.
  if (!place) return 0;
  const Value before = reflect::get(place->scope, place->key);
  // Dropping the first character turns "++" into "+" and "--" into "-".
  const Value after = calculate(node.word.substr(1), before, 1);
  reflect::set(place->scope, place->key, after);
  // Only the result is made a number, not what was stored. With "5" in the variable, `x++` gives 5
  // and `++x` gives 51, and both store "51".
  return reflect::numberOf(node.nodeType() == GNodeType::INCREMENT ? before : after);
}

Value DY::evaluateObject(const GNode& node) {
  const Value map = Value::map();
  // Names and values alternate among the children, so their count must be even;
  // Grammar::objectLiteral() adds them in pairs.
  for (size_t i = 0; i < node.childs().size(); i += 2) map.set(node[i].word, getValue(node[i + 1]));
  return map;
}

// The values of the expression list that is that child of the node, if it has one.
Value::List DY::evaluateList(const GNode& node, size_t child) {
  Value::List values;
  // Empty brackets leave no list node behind, so a missing child means no arguments or elements.
  if (child >= node.childs().size()) return values;
  for (const GNode& expression : node[child].childs()) values.push_back(getValue(expression));
  return values;
}

DY::Path DY::evaluatePath(const GNode& node) {
  Path path;
  for (const GNode& element : node.childs()) {
    // An index is evaluated here and becomes an ordinary key: `a["x"].b` yields the elements a, x
    // and b.
    path.push_back(element.nodeType() == GNodeType::Index ? textOf(getValue(element[0])) : element.word);
  }
  return path;
}

// What holds null counts as absent.
Value DY::readName(const std::string& name) {
  // A local variable hides a property, a property hides a method, and a method hides an API entry.
  // The global object is asked last.
  if (const Value local = vars()[name]; !local.isNone()) return local;
  if (const Value own = reflect::get(self(), name); !own.isNone()) return own;
  if (method(name)) return ProxyFunc::getAFunc(this, name);
  if (const Value offered = api_[name]; !offered.isNone()) return offered;
  return name == "this" ? self() : globalProperty(name);
}

Value DY::readPath(const GNode& node) {
  // Reading a path shares its search with assignment, so `a.b` is read from the place where it
  // would be written. Methods are no properties, hence the second look when the place holds null.
  const auto place = getLValue(node);
  if (!place) return {};
  if (const Value value = reflect::get(place->scope, place->key); !value.isNone()) return value;
  const auto object = place->scope.as<DY>();
  return object && object->method(place->key) ? ProxyFunc::getAFunc(object, place->key) : Value();
}

// With `used` at 0 the first name is still to be looked up in the value; with 1 the value is what
// the name stands for. A local `x` gives the variable map and 0, `this.x` gives the object and 1.
DY::Base DY::locationBase(const std::string& name) {
  if (name == "this") return {self(), 1};
  if (name == "_super") return {self()};
  if (!vars()[name].isNone()) return {vars()};
  // A property that exists but holds null counts here, unlike in readName(), so assigning to it
  // writes the property and creates no local variable.
  if (hasProperty(name) || !getProperty(name).isNone()) return {super_};
  if (method(name)) return {self()};
  if (api_[name].truthy()) return {api_};
  if (const Value type = Script::topLevelClass(name); type.truthy()) return {type, 1};
  // A name found nowhere belongs to the running call, so assigning to it creates a local variable.
  // Outside any call there is no such map, and getLValue() finds no place.
  return {globalProperty(name).truthy() ? Script::vm() : vars()};
}

std::optional<DY::LValue> DY::getLValue(const GNode& node) {
  if (node.nodeType() != GNodeType::IDENT) return std::nullopt;
  const Path path = evaluatePath(node);
  auto [scope, used] = locationBase(path.front());
  // Stops one element early, because the last one is the key. For `a.b.c` with a local `a`, it
  // fetches a, then b, and answers b's value with the key c.
  for (; used + 1 < path.size() && scope.truthy(); ++used) scope = reflect::get(scope, path[used]);
  if (scope.isNone()) return std::nullopt;
  return LValue{scope, path.back()};
}

DY::Base DY::callBase(const std::string& name) {
  if (name == "this") return {self(), 1};
  if (!vars()[name].isNone()) return {vars()};
  if (!reflect::get(self(), name).isNone()) return {self()};
  // Tests for presence, not value: an import that resolved to nothing still claims the name, and
  // callPath() then reports the null holder.
  if (api_.has(name)) return {api_[name], 1};
  if (const Value type = Script::topLevelClass(name); type.truthy()) return {type, 1};
  return {globalProperty(name).truthy() ? Script::vm() : self()};
}

Value DY::evaluateCall(const GNode& node) {
  // Indexes in the path are evaluated before the arguments.
  const Path path = evaluatePath(node[0]);
  const Value::List arguments = evaluateList(node, 1);
  return path.size() == 1 ? callName(path.front(), arguments) : callPath(path, arguments);
}

// Local variables play no part here: a function that one holds is called as `f.call(null, ...)`.
Value DY::callName(const std::string& name, const Value::List& arguments) {
  // Checked before everything else, so a script method of either name is reached only through a
  // path such as `this.trace()`.
  if (name == "trace" || name == "output") {
    if (Script::output().isCallable()) Script::output().call({textOf(Value::list(arguments))});
    return {};
  }
  if (const Value own = getProperty(name); own.isCallable()) return own.call(arguments);
  const Value offered = api_[name];
  if (offered.isCallable()) return offered.call(arguments);
  const Ref<DY> global = Script::vm();
  // An own method wins over the global object's. Without a global object, unknown names go to
  // call() as well.
  if (method(name) || !global) return call(name, arguments);
  if (global->method(name)) return global->call(name, arguments);
  if (offered.truthy()) throwNoSuchMethod(api_, name);
  // As a last resort the first API entry with a member of that name receives the call. If none has
  // one, the call quietly yields undefined.
  for (const Value& entry : api_.values()) {
    if (entry.truthy() && reflect::has(entry, name)) return callOn(entry, name, arguments);
  }
  return {};
}

Value DY::callPath(const Path& path, const Value::List& arguments) {
  auto [holder, used] = callBase(path.front());
  if (holder.isNone()) {
    executeError("未定义方法=" + path.front());
    return {};
  }
  for (; used + 1 < path.size(); ++used) holder = reflect::get(holder, path[used]);
  const auto object = holder.as<DY>();
  // A script object must go through call(), since its methods are not found as properties.
  return object ? object->call(path.back(), arguments) : callOn(holder, path.back(), arguments);
}

Value DY::evaluateNew(const GNode& node) {
  const std::string& fullName = node[0].word;
  // `new a.b.C()` first tries the API entry C, and only then the definition under the full name.
  Value definition = api_[reflect::shortName(fullName)];
  if (!definition.truthy()) definition = Script::getDef(fullName);
  const Value::List arguments = evaluateList(node, 1);
  if (definition.truthy()) return newLocalClass(definition, arguments);
  // hasScript() may load the class from its file at this point. A class that cannot be found
  // yields null, though its arguments have been evaluated.
  return GenTree::hasScript(fullName) ? make<DY>(fullName, arguments) : nullptr;
}

Value DY::newLocalClass(const Value& definition, const Value::List& arguments) {
  const auto type = definition.as<reflect::Class>();
  if (!type) throw ScriptError("TypeError: " + textOf(definition) + " is not a class");
  if (arguments.size() <= kMaxConstructorArguments) return type->construct(arguments);
  executeError(kUnknownStatement + type->toString() + ">" + textOf(Value::list(arguments)));
  return {};
}

}  // namespace tillora
