// A test's own end of loopback connections, in plain blocking calls.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace tillora::server {

inline int connectTo(int port) {
  const int peer = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return peer;
}

inline void sendAll(int peer, std::string_view bytes) { send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

// Reads that many bytes, or until the other end closes, or for at most five seconds.
inline std::string readSome(int peer, size_t most = std::string::npos) {
  const timeval patience{.tv_sec = 5};
  setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string received;
  char buffer[4096];
  for (ssize_t size;
       received.size() < most && (size = recv(peer, buffer, std::min(sizeof buffer, most - received.size()), 0)) > 0;) {
    received.append(buffer, size);
  }
  return received;
}
inline std::string readToEnd(int peer) { return readSome(peer); }

}  // namespace tillora::server
