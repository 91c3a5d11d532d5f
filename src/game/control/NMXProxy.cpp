/*
 * Looks up proxies by name in the run's single table, answering an empty reference for an unknown
 * name.
 */
#include "game/control/NMXProxy.h"

#include "runtime/core/Run.h"

namespace tillora {

NMXProxyManager& NMXProxyManager::instance() { return perRun<NMXProxyManager>(); }

Ref<NMXProxy> NMXProxyManager::getProxy(std::string_view name) const {
  auto found = proxies_.find(name);
  return found == proxies_.end() ? nullptr : found->second;
}

}  // namespace tillora
