/*
 * Runs script text on one global script object and turns data into script literals and back. A
 * snippet goes through Lex into a node parsed by the global class, and the object in Script::vm()
 * then executes it, directly or, when there are arguments, as a temporary method. Parsed nodes of
 * eval() and execute() are kept by their text for the rest of the run. init() has to come first,
 * since the global class is reached through that object.
 */
#include "game/parser/Script.h"

#include <map>

#include "game/parse/Lex.h"
#include "game/parse/ProxyFunc.h"
#include "game/parser/DY.h"
#include "game/parser/GenTree.h"
#include "game/parser/ScriptError.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/reflect/Attachments.h"

namespace tillora {
namespace {

// Shared by all snippets that take arguments, so each must be added again just before its call.
constexpr char kSnippetMethod[] = "__niming";
constexpr int kMaxEncodedDepth = 200;

// Each is registered under its last part.
constexpr std::string_view kBasicNames[] = {"game.parser.Script",
                                            "Number",
                                            "int",
                                            "uint",
                                            "String",
                                            "Array",
                                            "XML",
                                            "XMLList",
                                            "parseInt",
                                            "parseFloat",
                                            "game.utils.getClass",
                                            "runtime.core.Point",
                                            "game.utils.ActionHelper",
                                            "game.utils.ActionEvent",
                                            "game.modules.yiJiModule.YiJiEvent",
                                            "game.modules.yiJiModule.YiJiSkillConfig",
                                            "game.modules.yiJiModule.YiJiSkillData",
                                            "game.modules.yiJiModule.YiJiHeroValueHelper",
                                            "game.modules.yiJiModule.YiJiMainData",
                                            "game.modules.yiJiModule.YiJiMissionAction",
                                            "game.modules.yiJiModule.YiJiMissionConfig",
                                            "game.modules.yiJiModule.YiJiMissionData",
                                            "game.modules.yiJiModule.YiJiRewardData",
                                            "game.modules.yiJiModule.YiJiFightRoundData"};

struct ParseCache {
  std::map<std::string, GNodeRef> treecach;
};

// Dereferences vm(), so it may be called only between init() and releaseObjects().
GenTree& globalClass() { return *Script::vm()->_rootnode(); }

// On a hit nothing is parsed, so members are not recorded in the class a second time. The parse is
// evaluated before the map entry is made, so a text that throws leaves no entry behind.
GNodeRef parsedOnce(const std::string& source, GNodeRef (GenTree::*parse)(const Lex&)) {
  auto& cache = perRun<ParseCache>().treecach;
  const auto known = cache.find(source);
  return known != cache.end() ? known->second : cache[source] = (globalClass().*parse)(Lex(source));
}

Value runAtTopLevel(const GNodeRef& node) { return Script::vm()->executeApart(*node); }

// With the body "return args[0];" the source becomes "function __niming(args){return args[0];}".
// The arguments are wrapped in one list, because the method has the single parameter args. The
// method is added even when its parse was cached, as another snippet may have taken the name
// since.
Value runAsMethod(const std::string& body, const Value::List& arguments) {
  const std::string source = fmt::format("function {}(args){{{}}}", kSnippetMethod, body);
  globalClass().addMethod(parsedOnce(source, &GenTree::declare));
  return Script::vm()->call(kSnippetMethod, {Value::list(arguments)});
}

// The two tables run in parallel: a line feed is at index 4 of kSpecial, and index 4 of kLetters
// is n, so it is written as \n. Both must keep the same order and length. Other bytes, such as
// those of UTF-8 sequences, pass unchanged.
std::string quoted(std::string_view text) {
  constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
  std::string escaped;
  for (char c : text) {
    const size_t special = kSpecial.find(c);
    escaped += special == kSpecial.npos ? std::string{c} : std::string{'\\', kLetters[special]};
  }
  return '"' + escaped + '"';
}

// The outermost value has depth 0, so depth 200 still passes and 201 throws; this also ends the
// recursion for a value that contains itself. Null is written out except as a list item: {a: [1,
// null]} becomes {a:[1,]}.
std::string encoded(const Value& value, int depth) {
  if (depth > kMaxEncodedDepth) throw ScriptError("RangeError: a value is nested too deeply");
  if (value.isNone()) return "null";
  if (value.isText()) return quoted(value.toText());
  if (value.isNumber() || value.isBoolean()) return value.toText();
  std::vector<std::string> pieces;
  if (value.isList()) {
    for (const Value& item : value.values()) pieces.push_back(item.isNone() ? "" : encoded(item, depth + 1));
    return "[" + join(pieces, ",") + "]";
  }
  for (const auto& key : reflect::keys(value))
    pieces.push_back(key + ":" + encoded(reflect::get(value, key), depth + 1));
  return "{" + join(pieces, ",") + "}";
}

}  // namespace

void Script::init(Value root, std::string_view code) {
  setRoot(std::move(root));
  // Must precede the making of the global object below, which sees only the names registered by
  // then.
  for (std::string_view name : kBasicNames) addAPI(reflect::shortName(name), getDef(name));
  const auto global = LoadFromString(code.empty() ? fmt::format("class {}{{}}", kGlobalClass) : std::string(code));
  // Entered under the fixed name whatever the class in the code is called, so that declare() finds
  // it by default.
  GenTree::Branch()[kGlobalClass] = global;
  vm() = make<DY>(global->name);
}

// Leaves vm() empty, so snippets need another init() before they can run.
void Script::releaseObjects() {
  vm() = nullptr;
  DY::releaseAll();
  reflect::releaseAttachments();
}

Ref<GenTree> Script::LoadFromString(std::string_view text) {
  std::string source(text);
  // The trailing space is part of each match, so a name like "privately" stays whole.
  for (auto word : {"public ", "private ", "protected "}) source = replaceAll(source, word, "");
  return make<GenTree>(source);
}

Ref<DY> Script::New(const std::string& className, Value::List arguments) {
  // The result is not used: a class that is not found is not refused here, and its name goes on to
  // DY all the same.
  GenTree::hasScript(className);
  return make<DY>(className, std::move(arguments));
}

Value Script::getFunc(const std::string& name) { return ProxyFunc::getAFunc(vm(), name); }

Value Script::declare(std::string_view text, std::string_view className) {
  if (!GenTree::hasScript(className)) return {};
  // The entry is used unchecked, relying on hasScript() to have put the class in Branch(). The
  // text is parsed anew on each call, not taken from the cache.
  return runAtTopLevel(GenTree::Branch().find(className)->second->declares(Lex(text)));
}

Value Script::eval(const std::string& text, const Value::List& arguments) {
  // eval("1 + 2") parses "return 1 + 2;". That is always built as one statement, hence declare;
  // execute() may get several and uses declares.
  const std::string statement = "return " + text + ";";
  return arguments.empty() ? runAtTopLevel(parsedOnce(statement, &GenTree::declare))
                           : runAsMethod(statement, arguments);
}

Value Script::execute(const std::string& text, const Value::List& arguments) {
  return arguments.empty() ? runAtTopLevel(parsedOnce(text, &GenTree::declares)) : runAsMethod(text, arguments);
}

std::string Script::encode(const Value& value) { return encoded(value, 0); }

Value Script::decode(const std::string& text) {
  // Bypasses parsedOnce(), so decoded data does not pile up in the cache.
  return runAtTopLevel(globalClass().declare(Lex("return " + text + ";", true)));
}

}  // namespace tillora
