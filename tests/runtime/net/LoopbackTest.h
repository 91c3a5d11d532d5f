// The other end of a test's connections: a loopback listener that the test answers by hand, on the loop's thread.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/net/Network.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {

// Holds one listener and one current connection. Accepting the next connection closes the current
// one, unless a test has moved it out of connection_ first.
class LoopbackTest : public RuntimeTest {
 protected:
  // Every host under ".test" leads here.
  LoopbackTest() {
    // The port is left at 0, so the system picks a free one; getsockname reads it back for the
    // route.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(listener_, raw, size) == 0 && listen(listener_, 8) == 0 &&
                getsockname(listener_, raw, &size) == 0);
    networkOptions().routes = {{.host = ".test", .toHost = "127.0.0.1", .toPort = ntohs(address.sin_port)}};
  }
  ~LoopbackTest() override {
    hangUp();
    stopListening();
  }

  void acceptNext() {
    hangUp();
    // The listener does not block, so accept gives -1 until a client has connected, which it can
    // do only while the loop is served.
    EXPECT_TRUE(loop().serveUntil([this] { return (connection_ = accept(listener_, nullptr, nullptr)) >= 0; }));
  }
  std::string receiveUntil(std::string_view end) {
    std::string received;
    EXPECT_TRUE(loop().serveUntil([&] {
      char buffer[65536];
      // With nothing to read, recv returns -1, which must not reach append as a length.
      received.append(buffer, std::max<ssize_t>(0, recv(connection_, buffer, sizeof buffer, MSG_DONTWAIT)));
      return received.ends_with(end);
    }));
    return received;
  }
  // Without MSG_NOSIGNAL, writing to a connection the client has closed would kill the process
  // with SIGPIPE.
  void reply(std::string_view bytes) { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // The member becomes -1 before the close, so a second call cannot close a descriptor that has
  // since been reused.
  void hangUp() { close(std::exchange(connection_, -1)); }
  void stopListening() { close(std::exchange(listener_, -1)); }

  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int connection_ = -1;
};

}  // namespace tillora
