// A TCP connection. While it is open or opening, the loop keeps it alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"

namespace tillora {

class Socket final : public EventDispatcher {
 public:
  // Besides these it raises Event::CLOSE when the peer closes, and Event::ERROR, with the cause as data, when
  // connecting fails or times out or the connection breaks. It is closed by then.
  static constexpr EventType CONNECT = "connect";
  static constexpr EventType DATA = "socketData";

  Socket();
  ~Socket() override;

  // Closes any earlier connection first. The time-out is in milliseconds of the loop's clock.
  void connect(const std::string& host, int port, double timeout = 20000);
  bool connected() const;
  // Queues the bytes; answers false when not connected.
  bool send(std::string_view bytes);
  // Takes all that has arrived.
  Bytes receive();
  // Raises nothing, now or later.
  void close();
  // While the owner waits for an answer, the loop's virtual clock waits with it, as for an HTTP transfer.
  void setAwaitingReply(bool awaiting);
  bool awaitingReply() const;
  // How often the owner has begun to wait for an answer, on any of this socket's connections: a wait that begins anew
  // is a new answer, also while the one before is still awaited.
  int64_t repliesAwaited() const { return repliesAwaited_; }

 private:
  struct Connection;
  std::shared_ptr<Connection> connection_;
  Bytes inbox_;
  int64_t repliesAwaited_ = 0;
};

// Those that are open or opening, in the order they were opened.
std::vector<Ref<Socket>> openSockets();

}  // namespace tillora
