/*
 * Keeps one controller table by class and one by key, and answers an empty reference for whatever
 * is not found.
 */
#include "game/control/NMXCtrlr.h"

#include "runtime/core/Run.h"

namespace tillora {

NMXCtrlrManager& NMXCtrlrManager::instance() { return perRun<NMXCtrlrManager>(); }

Ref<NMXCtrlr> NMXCtrlrManager::getCtrlrByKey(std::string_view key) const {
  auto found = byKey_.find(key);
  return found == byKey_.end() ? nullptr : found->second;
}

IFarmApplication& NMXCtrlrManager::app() const {
  // Only registration needs the application; lookups work before initApp().
  if (!app_) throw std::logic_error("a controller was registered before initApp()");
  return *app_;
}

void NMXCtrlrManager::store(std::type_index type, const std::string& key, const Ref<NMXCtrlr>& controller) {
  byClass_[type] = controller;
  // The tables are written independently, so registering a class again without a key leaves the
  // earlier object under its old key.
  if (!key.empty()) byKey_[key] = controller;
}

Ref<NMXCtrlr> NMXCtrlrManager::find(std::type_index type) const {
  auto found = byClass_.find(type);
  return found == byClass_.end() ? nullptr : found->second;
}

}  // namespace tillora
