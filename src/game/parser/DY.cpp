// A script object's life and its method calls.
#include "game/parser/DY.h"

#include <fmt/core.h>

#include "game/parse/ProxyFunc.h"
#include "game/parser/GenTree.h"
#include "game/parser/Script.h"
#include "game/parser/ScriptError.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"

namespace tillora {

int DY::maxSteps = 5'000'000;

namespace {

const ResetEachRun kReset(DY::maxSteps);

constexpr int kMaxNesting = 1000;
// Each call catches the error of nesting too deeply, so a method that calls itself twice would go on for ages.
constexpr int kStepsPerOverflow = 50'000;

struct Interpreter {
  ~Interpreter() { releaseObjects(); }

  void remember(DY* object) {
    if (objects.size() == objects.capacity()) std::erase_if(objects, [](const Weak<DY>& known) { return !known; });
    objects.emplace_back(object);
  }
  void releaseObjects() {
    for (const Weak<DY>& object : std::exchange(objects, {})) {
      if (object) object->release();
    }
  }

  std::vector<Weak<DY>> objects;
  int nesting = 0;
  int steps = 0;
  bool reporting = false;
};

}  // namespace

DY::Nesting::Nesting() {
  Interpreter& state = perRun<Interpreter>();
  if (state.nesting == 0) state.steps = 0;
  if (state.steps >= maxSteps) throw ScriptError("the script has run for too long");
  if (state.nesting >= kMaxNesting) {
    state.steps += kStepsPerOverflow;
    throw ScriptError("the script's calls are nested too deeply");
  }
  ++state.steps;
  ++state.nesting;
}

DY::Nesting::~Nesting() { --perRun<Interpreter>().nesting; }

// Sets the caller's return flag and jump state aside, and gives them back however the callee ends.
class DY::Activation {
 public:
  explicit Activation(DY& object)
      : object_(&object),
        jumps_(object),
        calls_(object.local_vars_.size()),
        isret_(std::exchange(object.isret_, false)) {}
  ~Activation() {
    object_->local_vars_.resize(calls_);
    object_->isret_ = isret_;
  }

 private:
  Ref<DY> object_;
  JumpScope jumps_;
  size_t calls_;
  bool isret_;
};

DY::DY(std::string classname, Value::List arguments)
    : classname_(std::move(classname)), constructorArguments_(std::move(arguments)) {
  const auto found = GenTree::Branch().find(classname_);
  if (found == GenTree::Branch().end()) throw ScriptError("ReferenceError: there is no script class " + classname_);
  rootnode_ = found->second;
  api_ = rootnode_->API;
}

void DY::init() {
  perRun<Interpreter>().remember(this);
  const Value::List arguments = std::exchange(constructorArguments_, {});
  api_.set("_root", Script::root());
  for (const auto& [name, value] : Script::defaults().entries()) api_.set(name, value);

  for (const GNodeRef& field : std::vector(rootnode_->fields)) {
    setProperty(field->name(), field->nodeType() == GNodeType::AssignStm ? getValue((*field)[1]) : Value(0));
  }
  const GNodeRef constructor = method(classname_);
  if (!constructor) return;
  try {
    invoke(*constructor, arguments);
  } catch (const std::exception& error) {
    constructorError_ = describeFailure(classname_, arguments, error);
    executeError(*constructorError_);
  }
}

void DY::releaseAll() {
  perRun<Interpreter>().releaseObjects();
  ProxyFunc::releaseAll();
}

void DY::release() {
  rootnode_ = nullptr;
  super_ = Value::map();
  api_ = Value::map();
}

Value DY::call(std::string_view name, const Value::List& arguments) {
  try {
    if (const GNodeRef body = method(name)) return invoke(*body, arguments);
    if (const Value function = getProperty(name); function.isCallable()) return function.call(arguments);
    executeError(fmt::format("{}的方法:{} 未定义", classname_, name));
  } catch (const std::exception& error) {
    executeError(describeFailure(name, arguments, error));
  }
  return {};
}

Value DY::callProperty(std::string_view name, const Value::List& arguments) {
  const std::string_view localName = name.substr(name.rfind(':') + 1);
  if (method(localName)) return call(localName, arguments);
  if (const Value function = getProperty(localName); function.isCallable()) return function.call(arguments);
  executeError(fmt::format("{}>SUPER {}>不存在此方法={}", classname_, reflect::textOf(super_), localName));
  return nullptr;
}

Value DY::invoke(const GNode& method, const Value::List& arguments) {
  const Activation activation(*this);
  local_vars_.push_back(Value::map());
  const auto& params = method[0].childs();
  for (size_t i = 0; i < params.size(); ++i) vars().set(params[i].word, i < arguments.size() ? arguments[i] : Value());
  return executeST(method[1]);
}

Value DY::executeApart(const GNode& node) {
  const Activation activation(*this);
  return executeST(node);
}

void DY::popstate() {
  if (jumpstates_.size() > 1) jumpstates_.pop_back();
}

void DY::setSuper(const Value& store) {
  if (!store.isMap() && !store.isObject()) throw ScriptError("TypeError: only an object can be extended");
  // Look-ups are passed on from store to store, so they must come to an end.
  if (store.as<DY>()) throw ScriptError("TypeError: a script object cannot be extended");
  for (const std::string& name : propertyNames()) reflect::set(store, name, getProperty(name));
  super_ = store;
}

GNodeRef DY::method(std::string_view name) const { return rootnode_ ? rootnode_->method(name) : nullptr; }

void DY::declareVariable(std::string_view name, const Value& value) {
  reflect::set(local_vars_.empty() ? super_ : vars(), name, value);
}

std::string DY::describeFailure(std::string_view name, const Value::List& arguments,
                                const std::exception& error) const {
  return fmt::format("调用>{}类的{}{}出错>\r{}", classname_, name, Value::list(arguments).toText(), error.what());
}

// The logger may be a script's, and fail in its turn.
void DY::executeError(const std::string& text) {
  bool& reporting = perRun<Interpreter>().reporting;
  if (Script::Debug().isNone() || std::exchange(reporting, true)) return;
  guarded("Script.Debug", [&] { reflect::call(Script::Debug(), "log", {"executeError=" + text}); });
  reporting = false;
}

}  // namespace tillora
