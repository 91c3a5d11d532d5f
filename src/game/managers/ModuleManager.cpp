/*
 * Keeps one map of modules for each run; looking up an unknown name gives null.
 */
#include "game/managers/ModuleManager.h"

#include "runtime/core/Run.h"

namespace tillora {

ModuleManager& ModuleManager::gi() { return perRun<ModuleManager>(); }

void ModuleManager::registerModule(const std::string& name, Ref<IModule> module) {
  // emplace() leaves an existing entry alone, so a refused registration replaces nothing.
  if (!modules_.emplace(name, std::move(module)).second) throw std::logic_error(name + "模块已存在.");
}

Ref<IModule> ModuleManager::getModule(std::string_view name) const {
  auto found = modules_.find(name);
  return found == modules_.end() ? nullptr : found->second;
}

}  // namespace tillora
