// The far end of loopback connections, worked by hand from the test's own thread.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Loop.h"

namespace tillora {

class Peer {
 public:
  static constexpr char kHost[] = "127.0.0.1";

  class Link {
   public:
    explicit Link(int socket) : socket_(socket) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { close(); }

    // Runs the loop until that many bytes have come.
    Bytes read(size_t count) {
      EXPECT_TRUE(loop().serveUntil([&] { return !pull() || received_.size() >= count; }));
      Bytes bytes = received_.substr(0, count);
      received_.erase(0, count);
      return bytes;
    }
    // An HTTP request's head.
    Bytes readHead() {
      EXPECT_TRUE(loop().serveUntil([&] { return !pull() || received_.find("\r\n\r\n") != Bytes::npos; }));
      return read(received_.find("\r\n\r\n") + 4);
    }
    // Loopback delivers at once, so the client has dealt with the bytes when this returns.
    void write(std::string_view bytes) {
      ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      turn();
    }
    bool isOpen() { return pull(); }
    bool isQuiet() { return pull() && received_.empty(); }
    void hangUp() {
      pull();
      close();
      turn();
    }
    void close() {
      if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    }

   private:
    static void turn() {
      loop().serveUntil([turns = 0]() mutable { return ++turns > 2; });
    }
    // False once the client has closed.
    bool pull() {
      char buffer[4096];
      ssize_t size = 0;
      while ((size = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) received_.append(buffer, size);
      return size < 0 && errno == EAGAIN;
    }

    int socket_;
    Bytes received_;
  };

  Peer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int on = 1;
    ::setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::listen(listener_, 8);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer() { stopListening(); }

  uint32_t port() const { return port_; }
  // Runs the loop until someone connects.
  Link& accept() {
    int socket = -1;
    EXPECT_TRUE(loop().serveUntil([&] { return (socket = ::accept(listener_, nullptr, nullptr)) >= 0; }));
    return links_.emplace_back(socket);
  }
  void stopListening() {
    if (listener_ >= 0) ::close(std::exchange(listener_, -1));
  }

 private:
  int listener_;
  uint32_t port_ = 0;
  std::deque<Link> links_;
};

}  // namespace tillora
