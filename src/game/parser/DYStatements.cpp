// How a script object runs statements.
#include <exception>

#include "game/parser/DY.h"
#include "game/parser/Operators.h"
#include "game/parser/Script.h"
#include "game/parser/ScriptError.h"

namespace tillora {

Value DY::executeST(const GNode& node) {
  using enum GNodeType;
  const Nesting nesting;
  switch (node.nodeType()) {
    case Stms: return runList(node);
    case IfElseStm: return runIf(node);
    case SWITCH: return runSwitch(node);
    case TRY: return runTry(node);
    case WhileStm: return runLoop(node[0], node[1], nullptr);
    case ForStm: executeST(node[0]); return runLoop(node[1], node[3], &node[2]);
    case ForInStm:
    case ForEACHStm: return runCollectionLoop(node);
    case ReturnStm: {
      const Value result = node.childs().empty() ? Value() : getValue(node[0]);
      isret_ = true;
      return result;
    }
    case AssignStm: runAssignment(node); break;
    case VarDecl: declareVariable(node.word, 0); break;
    case FunCall:
    case INCREMENT:
    case PREINCREMENT: getValue(node); break;
    case BREAK: jumpstates_.back() = Jump::Break; break;
    case CONTINUE: jumpstates_.back() = Jump::Continue; break;
    case importStm: api_.set(reflect::shortName(node.word), Script::getDef(node.word)); break;
    // Any other expression that stands as a statement, a `new` too, is not even evaluated.
    default: break;
  }
  return {};
}

Value DY::runList(const GNode& node) {
  for (const GNode& statement : node.childs()) {
    const Value result = executeST(statement);
    if (interrupted()) return result;
  }
  return {};
}

void DY::runAssignment(const GNode& node) {
  const GNode& target = node[0];
  const auto place = target.nodeType() == GNodeType::VarDecl
                         ? LValue{local_vars_.empty() ? super_ : vars(), target.word}
                         : getLValue(target);
  if (!place) throw ScriptError("左值取值失败=" + target.toString());
  Value value = getValue(node[1]);
  if (node.word != "=") value = calculate(node.word.substr(0, 1), reflect::get(place->scope, place->key), value);
  reflect::set(place->scope, place->key, value);
}

// A plain block does not end the walk, so several else blocks all run.
Value DY::runIf(const GNode& node) {
  for (const GNode& branch : node.childs()) {
    if (branch.nodeType() != GNodeType::ELSEIF) {
      const Value result = executeST(branch);
      if (interrupted()) return result;
    } else if (getValue(branch[0]).truthy()) {
      return executeST(branch[1]);
    }
  }
  return {};
}

// A break ends the switch and only it, whether it stands directly in a clause or inside an `if` or a block there; the
// statements after the switch run. A continue ends the switch too and goes on to the enclosing loop's next pass.
Value DY::runSwitch(const GNode& node) {
  const Value subject = getValue(node[0]);
  bool searching = true;
  for (size_t i = 1; i < node.childs().size(); ++i) {
    const GNode& clause = node[i];
    const bool isCase = clause.nodeType() == GNodeType::CASE;
    if (searching && isCase && !compare("==", subject, getValue(clause[0])).truthy()) continue;
    searching = false;
    for (size_t k = isCase ? 1 : 0; k < clause.childs().size(); ++k) {
      if (clause[k].nodeType() == GNodeType::BREAK) return {};
      const Value result = executeST(clause[k]);
      if (isret_) return result;
      if (jumpstates_.back() == Jump::Break) {
        jumpstates_.back() = Jump::None;
        return {};
      }
      if (jumpstates_.back() == Jump::Continue) return {};
    }
  }
  return {};
}

Value DY::runLoop(const GNode& condition, const GNode& body, const GNode* update) {
  const JumpScope scope(*this);
  Value result;
  while (getValue(condition).truthy() && runPass(body, result)) {
    if (update) executeST(*update);
  }
  return result;
}

Value DY::runCollectionLoop(const GNode& node) {
  const Value collection = getValue(node[1]);
  const JumpScope scope(*this);
  Value result;
  for (const std::string& key : reflect::keys(collection)) {
    if (!reflect::has(collection, key)) continue;  // Removed by an earlier pass.
    declareVariable(node[0].word, node.nodeType() == GNodeType::ForInStm ? key : reflect::get(collection, key));
    if (!runPass(node[2], result)) break;
  }
  return result;
}

// Runs a loop's body once, and says whether the loop goes on.
bool DY::runPass(const GNode& body, Value& result) {
  result = executeST(body);
  return std::exchange(jumpstates_.back(), Jump::None) != Jump::Break && !isret_;
}

// The finally block runs however the rest ended, which then goes on ending unless the block returns or jumps itself.
Value DY::runTry(const GNode& node) {
  if (node.childs().size() < 3) return runTryAndCatch(node);
  Value result;
  std::exception_ptr failure;
  try {
    result = runTryAndCatch(node);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  const bool returning = std::exchange(isret_, false);
  const Jump jump = std::exchange(jumpstates_.back(), Jump::None);
  if (const Value own = executeST(node[2]); interrupted()) return own;
  if (failure) std::rethrow_exception(failure);
  isret_ = returning;
  jumpstates_.back() = jump;
  return result;
}

Value DY::runTryAndCatch(const GNode& node) {
  const GNode& handler = node[1];
  try {
    return executeST(node[0]);
  } catch (const std::exception& error) {
    declareVariable(handler[0].word, Value::box(reflect::Error(error.what())));
  }
  return executeST(handler[1]);
}

}  // namespace tillora
