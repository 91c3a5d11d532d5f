#include "game/parser/Script.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

struct Registry {
  Value defaults = Value::map();
};

}  // namespace

void Script::addAPI(std::string_view name, Value value) { perRun<Registry>().defaults.set(name, std::move(value)); }

Value Script::getAPI(std::string_view name) {
  const Value value = perRun<Registry>().defaults[name];
  return value.truthy() ? value : nullptr;
}

}  // namespace tillora
