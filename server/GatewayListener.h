// The loopback port of the sea's gateway. It cuts packages out of each connection and writes the handler's answers
// back, on a thread of its own, from construction to destruction.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "runtime/core/ByteArray.h"

namespace tillora::server {

struct GatewayAnswer {
  Bytes package;
  // The connection is closed after it.
  bool last = false;
  // The account whose login the package carried and that was let in, or 0. An account holds one connection: when it
  // is let in on another, the older one is stopped.
  int64_t account = 0;
};

struct GatewayLimits {
  // A connection that brings no whole package for so long is stopped as idle. The game sends a heartbeat after 30
  // seconds without traffic; this allows for one that is lost, or late.
  std::chrono::milliseconds idleTime{65'000};
  // Those beyond are stopped at once.
  int connections = 64;
  // Of those, so many may not have signed in yet, the one that has waited longest making room for the next; each must
  // sign in (bring a package that is answered) within the sign-in time after connecting.
  int waitingConnections = 8;
  std::chrono::milliseconds signInTime{10'000};
};

class GatewayListener {
 public:
  using Handler = std::function<GatewayAnswer(ByteArray& package)>;

  // Port 0 is any free one. Throws std::runtime_error when the port cannot be had.
  GatewayListener(int port, Handler handler, GatewayLimits limits = {});
  ~GatewayListener();

  int port() const;
  // Those that have been handed their last answer and are not closed yet. Any thread may ask.
  int connectionsEnding() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tillora::server
