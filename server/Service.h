// The local stand-in for the game's servers. From construction to destruction it answers on three loopback ports, one
// request at a time and each in one transaction. It needs no loop, and can share a process with the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/Http.h"

namespace tillora::server {

class GatewayListener;
class Listener;
class Service;
struct Route;
struct World;

struct ServiceOptions {
  // For the database, the keys and settings.toml; created when missing.
  std::string stateFolder;
  // Where the build has put the configuration documents, served/ and assets/.
  std::string applicationFolder;
  // 0: any free port.
  int httpPort = 0;
  int httpsPort = 0;
  int gatewayPort = 0;

  // The rest is for tests; no program offers it. The two functions are called on the service's threads.
  bool throwAway = false;
  std::optional<uint32_t> diceSeed;
  std::function<int64_t()> clock;
  // Stands between the ports and respond().
  std::function<Response(Service&, const Request&)> intercept;
};

class Service {
 public:
  // Throws std::runtime_error with a line that names the cause and the cure.
  explicit Service(ServiceOptions options);
  ~Service();

  // The settings with which a game reaches this service.
  std::string settingsFile() const { return options_.stateFolder + "/settings.toml"; }
  int httpPort() const;
  int httpsPort() const;
  int gatewayPort() const;
  // The gateway's connections that have had their last answer and are not closed yet.
  int gatewayConnectionsEnding() const;

  Response respond(const Request& request);
  // Runs `action` as a request would run: alone, at the current time, and undone when it throws.
  void transact(const std::function<void(World&)>& action);

 private:
  Response answer(const Route& route, const Request& request);
  bool isSigned(const Request& request) const;

  ServiceOptions options_;
  std::string signingText_;
  std::mutex mutex_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Listener> http_;
  std::unique_ptr<Listener> https_;
  std::unique_ptr<GatewayListener> gateway_;
};

}  // namespace tillora::server
