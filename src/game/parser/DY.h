// A script object: one instance of a parsed class, which runs its methods by walking their syntax trees. To the rest of
// the game it is an object whose properties and methods are reached by name.
//
// An error ends the method call in which it arose, is reported through Script::Debug, and leaves the caller with
// undefined. Outside any method call it is thrown. So is nesting too deeply, and running for too long at one go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/parser/GNode.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {

class GenTree;

class DY final : public reflect::Dynamic {
 public:
  // Nodes that may be walked before the game gets its turn again.
  static int maxSteps;

  // Sets the fields and runs the constructor. Throws ScriptError for a class that is not registered.
  explicit DY(std::string classname = "__DY", Value::List arguments = {});

  // Empties every script object, which breaks the cycles among them; their callables do nothing from then on.
  static void releaseAll();
  void release();
  bool released() const { return !rootnode_; }
  // What ended the constructor, if an error did.
  const std::optional<std::string>& constructorError() const { return constructorError_; }

  Value call(std::string_view name, const Value::List& arguments = {});
  // Answers the value of a return statement that ran.
  Value executeST(const GNode& node);
  // As executeST(), for a snippet: it starts with no return or jump pending, and leaves none.
  Value executeApart(const GNode& node);
  Value getValue(const GNode& node);
  void pushstate() { jumpstates_.push_back(Jump::None); }
  void popstate();

  const Ref<GenTree>& _rootnode() const { return rootnode_; }
  // Where the properties live: a map, or the object that this one extends. Setting it copies them there.
  const Value& _super() const { return super_; }
  void setSuper(const Value& store);

  // Methods are no properties.
  Value getProperty(std::string_view name) override { return reflect::get(super_, name); }
  void setProperty(std::string_view name, const Value& value) override { reflect::set(super_, name, value); }
  bool hasProperty(std::string_view name) override { return reflect::has(super_, name); }
  std::vector<std::string> propertyNames() override { return reflect::keys(super_); }
  Value callProperty(std::string_view name, const Value::List& arguments) override;
  std::string toString() const override { return classname_; }

 private:
  enum class Jump { None, Break, Continue };
  struct LValue {
    Value scope;
    std::string key;
  };
  // What a path's first name stands for, and how many of its elements that has used up.
  struct Base {
    Value value;
    size_t used = 0;
  };
  using Path = std::vector<std::string>;
  class Nesting;
  class JumpScope;
  class Activation;

  void init() override;
  Value invoke(const GNode& method, const Value::List& arguments);
  std::string describeFailure(std::string_view name, const Value::List& arguments, const std::exception& error) const;
  static void executeError(const std::string& text);

  Value self() { return Ref(this); }
  GNodeRef method(std::string_view name) const;
  // The map of the running call's variables; undefined outside any call.
  Value vars() const { return local_vars_.empty() ? Value() : local_vars_.back(); }
  void declareVariable(std::string_view name, const Value& value);
  bool interrupted() const { return isret_ || jumpstates_.back() != Jump::None; }

  // DYStatements.cpp
  Value runList(const GNode& node);
  void runAssignment(const GNode& node);
  Value runIf(const GNode& node);
  Value runSwitch(const GNode& node);
  Value runLoop(const GNode& condition, const GNode& body, const GNode* update);
  Value runCollectionLoop(const GNode& node);
  bool runPass(const GNode& body, Value& result);
  Value runTry(const GNode& node);
  Value runTryAndCatch(const GNode& node);

  // DYExpressions.cpp
  Value evaluateBinary(const GNode& node);
  Value evaluateLogical(const GNode& node);
  Value evaluateIncrement(const GNode& node);
  Value evaluateObject(const GNode& node);
  Value::List evaluateList(const GNode& node, size_t child);
  Path evaluatePath(const GNode& node);
  Value readName(const std::string& name);
  Value readPath(const GNode& node);
  Base locationBase(const std::string& name);
  std::optional<LValue> getLValue(const GNode& node);
  Base callBase(const std::string& name);
  Value evaluateCall(const GNode& node);
  Value callName(const std::string& name, const Value::List& arguments);
  Value callPath(const Path& path, const Value::List& arguments);
  Value evaluateNew(const GNode& node);
  static Value newLocalClass(const Value& definition, const Value::List& arguments);

  std::string classname_;
  Value::List constructorArguments_;
  std::optional<std::string> constructorError_;
  Ref<GenTree> rootnode_;
  Value super_ = Value::map();
  Value api_ = Value::map();
  Value::List local_vars_;
  std::vector<Jump> jumpstates_ = {Jump::None};
  bool isret_ = false;
};

// Counts one level of statements, expressions and calls, on whichever object.
class DY::Nesting {
 public:
  Nesting();
  ~Nesting();
};

// A jump state of its own, for one loop or call.
class DY::JumpScope {
 public:
  explicit JumpScope(DY& object) : states_(object.jumpstates_), size_(states_.size()) { object.pushstate(); }
  ~JumpScope() { states_.resize(size_); }

 private:
  std::vector<Jump>& states_;
  size_t size_;
};

}  // namespace tillora
