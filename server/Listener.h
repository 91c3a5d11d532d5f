// One loopback port that speaks HTTP or HTTPS. It answers on threads of its own from construction to destruction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/Http.h"

namespace httplib {
class Server;
}

namespace tillora::server {

class Listener {
 public:
  struct Options {
    int port = 0;  // 0: any free one.
    // With these two files the port speaks HTTPS.
    std::string certificateFile;
    std::string keyFile;
  };
  using Handler = std::function<Response(const Request&)>;

  Listener(const Options& options, Handler handler);
  ~Listener();

  int port() const { return port_; }

 private:
  void bind(int port);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace tillora::server
