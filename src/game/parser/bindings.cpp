/*
 * Makes the interpreter itself reachable through reflection: its static facade, its live script
 * objects and its parsed classes. The bindings are namespace-scope objects, set up during static
 * initialisation. Script::init() later looks up "game.parser.Script" by that full name and offers
 * it to scripts as "Script", so the name here and the one there must agree.
 */
#include "game/parser/DY.h"
#include "game/parser/GenTree.h"
#include "game/parser/Script.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

// Scripts hold a node as a GNodeRef inside a Value, while DY wants the node itself. The reference
// is good only while something still holds that node.
const GNode& nodeOf(const Value& value) { return *require<GNodeRef>(value); }

// Default arguments are keyed by position from zero, so {1, ...} fills the class name of
// declare(). Rest gathers the remaining arguments into the list that a snippet knows as args:
// eval("args[0] + args[1]", 2, 3) gives 5. vm has no setter, so scripts can read the global object
// but not replace it through this property.
const Binding kScript(
    statics("game.parser.Script"),
    {
        BIND_FUNCTION(Script, init),
        BIND_FUNCTION(Script, addAPI),
        BIND_FUNCTION(Script, getAPI),
        BIND_FUNCTION(Script, getDef),
        BIND_FUNCTION(Script, LoadFromString),
        BIND_FUNCTION(Script, getFunc),
        BIND_FUNCTION(Script, encode),
        BIND_FUNCTION(Script, decode),
        BIND_VARIABLE(Script, scriptdir),
        function("declare", &Script::declare, {{1, Script::kGlobalClass}}),
        function("New", [](const std::string& name, Rest arguments) { return Script::New(name, arguments); },
                 {{0, "__DY"}}),
        function("eval", [](const std::string& text, Rest arguments) { return Script::eval(text, arguments); }),
        function("execute", [](const std::string& text, Rest arguments) { return Script::execute(text, arguments); }),
        staticProperty("root", &Script::root, &Script::setRoot),
        staticProperty("vm", &Script::vm),
        staticProperty("output", &Script::output, [](const Value& hook) { Script::output() = hook; }),
        staticProperty("Debug", &Script::Debug, [](const Value& logger) { Script::Debug() = logger; }),
    });

const Binding kObject(
    type<DY>("game.parser.DY"),
    {
        property("_super", &DY::_super, &DY::setSuper),
        BIND_GETTER(DY, _rootnode),
        BIND_METHOD(DY, call),
        BIND_METHOD(DY, pushstate),
        BIND_METHOD(DY, popstate),
        method("executeST", [](DY& object, const Value& node) { return object.executeST(nodeOf(node)); }),
        method("getValue", [](DY& object, const Value& node) { return object.getValue(nodeOf(node)); }),
    });

// Member names are what scripts look up, so "motheds" has to keep its spelling even if the C++
// field is renamed.
const Binding kClass(type<GenTree>("game.parser.GenTree"), {
                                                               BIND_FUNCTION(GenTree, hasScript),
                                                               BIND_METHOD(GenTree, toString),
                                                               readOnlyField("name", &GenTree::name),
                                                               readOnlyField("Package", &GenTree::Package),
                                                               readOnlyField("motheds", &GenTree::motheds),
                                                               readOnlyField("fields", &GenTree::fields),
                                                           });

}  // namespace
}  // namespace tillora::reflect
