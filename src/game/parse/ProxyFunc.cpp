#include "game/parse/ProxyFunc.h"

#include <map>

#include "game/parser/DY.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

struct Callables {
  std::map<Ref<DY>, std::map<std::string, Value>> dics;
};

}  // namespace

Value ProxyFunc::getAFunc(const Ref<DY>& it, const std::string& funcname) {
  Value& callable = perRun<Callables>().dics[it][funcname];
  if (callable.isCallable()) return callable;
  callable = Value::callable([object = Weak<DY>(it), funcname](const Value::List& arguments) {
    const auto alive = object.lock();
    return alive && !alive->released() ? alive->call(funcname, arguments) : Value();
  });
  return callable;
}

void ProxyFunc::releaseAll() { perRun<Callables>().dics.clear(); }

}  // namespace tillora
