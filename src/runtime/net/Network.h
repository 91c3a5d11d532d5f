// How this run reaches other machines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tillora {

// Sends connections for a host and port elsewhere, below the level of URLs and certificates.
struct HostRoute {
  std::string host;  // ".test" stands for every host that ends so, and "*" for every host.
  int port = 0;      // 0 stands for every port.
  std::string toHost;
  int toPort = 0;
};

struct NetworkOptions {
  std::vector<HostRoute> routes;  // The first that fits is taken. Routed connections use no proxy.
  std::string caFile;             // When set, trusted in place of the system's authorities.

  // nullptr when no route fits.
  const HostRoute* routeFor(std::string_view host, int port) const;
};

NetworkOptions& networkOptions();

}  // namespace tillora
