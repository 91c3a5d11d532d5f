/*
 * Looks up where a connection should go instead: routes are tried in order, and the first that
 * fits both host and port wins.
 */
#include "runtime/net/Network.h"

#include "runtime/core/Run.h"

namespace tillora {

const HostRoute* NetworkOptions::routeFor(std::string_view host, int port) const {
  for (const HostRoute& route : routes) {
    const bool hostFits = route.host.starts_with('.') ? host.ends_with(route.host) : host == route.host;
    if ((hostFits || route.host == "*") && (route.port == 0 || route.port == port)) return &route;
  }
  return nullptr;
}

NetworkOptions& networkOptions() { return perRun<NetworkOptions>(); }

}  // namespace tillora
