// One loopback port that speaks HTTP or HTTPS, from construction to destruction. One thread reads and writes every
// connection; only a request that has come whole reaches the threads that answer, so slow or silent peers hold none.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/Http.h"

namespace tillora::server {

class Listener {
 public:
  struct Options {
    int port = 0;  // 0: any free one.
    // With these two files the port speaks HTTPS.
    std::string certificateFile;
    std::string keyFile;
    // The time from connecting to the end of the request's head, the TLS handshake included.
    std::chrono::milliseconds headTime{5000};
  };
  using Handler = std::function<Response(const Request&)>;

  Listener(const Options& options, Handler handler);
  ~Listener();

  int port() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tillora::server
