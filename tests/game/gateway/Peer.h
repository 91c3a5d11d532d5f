// The far end of loopback connections, worked by hand from the test's own thread. The client is in this process too, so
// a step can wait until the client has really taken what was sent, however long the system needs to deliver it.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Loop.h"

namespace tillora {

class Peer {
 public:
  static constexpr char kHost[] = "127.0.0.1";

  class Link {
   public:
    explicit Link(int socket)
        : socket_(socket), port_(portOf(socket, ::getsockname)), clientPort_(portOf(socket, ::getpeername)) {
      for (int descriptor = 0; descriptor < kMostDescriptors && client_ < 0; ++descriptor) {
        if (isClient(descriptor)) client_ = descriptor;
      }
    }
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
    // The client has dealt with the bytes when this returns.
    void write(std::string_view bytes) {
      ASSERT_TRUE(isOpen());
      ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      ASSERT_TRUE(clientHasUnread(kPatience));
      EXPECT_TRUE(loop().serveUntil([&] { return !isOpen() || !clientHasUnread(0); }));
    }
    // Whether the client still has its end open.
    bool isOpen() const { return isClient(client_); }
    bool isQuiet() { return isOpen() && pull() && received_.empty(); }
    // Closes, and runs the loop until the client has. Read its request first: a close over unread bytes is a reset.
    void hangUp() {
      pull();
      close();
      EXPECT_TRUE(loop().serveUntil([&] { return !isOpen(); }));
    }
    void close() {
      if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    }

   private:
    static constexpr int kMostDescriptors = 4096;
    static constexpr int kPatience = 60'000;  // In real milliseconds.

    bool isClient(int descriptor) const {
      return portOf(descriptor, ::getsockname) == clientPort_ && portOf(descriptor, ::getpeername) == port_;
    }
    bool clientHasUnread(int milliseconds) const {
      pollfd client{.fd = client_, .events = POLLIN};
      return ::poll(&client, 1, milliseconds) > 0;
    }
    // False once the client's close has arrived.
    bool pull() {
      char buffer[4096];
      ssize_t size = 0;
      while ((size = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) received_.append(buffer, size);
      return size < 0 && errno == EAGAIN;
    }

    int socket_;
    uint32_t port_;
    uint32_t clientPort_;
    int client_ = -1;
    Bytes received_;
  };

  Peer() {
    refuse();
    listen();
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer() { ::close(listener_); }

  uint32_t port() const { return portOf(listener_, ::getsockname); }

  // Moves to a new port, which refuses connections until listen(). It stays bound, so no other program can take it.
  void refuse() {
    if (listener_ >= 0) ::close(listener_);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    ::setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  void listen() { EXPECT_EQ(::listen(listener_, 8), 0); }

  // Runs the loop until someone connects.
  Link& accept() {
    int socket = -1;
    EXPECT_TRUE(loop().serveUntil([&] { return (socket = ::accept(listener_, nullptr, nullptr)) >= 0; }));
    return links_.emplace_back(socket);
  }

 private:
  // At this end of a socket or at the other, as `ask` has it; 0 for whatever has none.
  static uint32_t portOf(int descriptor, int (*ask)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const bool known = ask(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    return known && address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
  }

  int listener_ = -1;
  std::deque<Link> links_;
};

}  // namespace tillora
