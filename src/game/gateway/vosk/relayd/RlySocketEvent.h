// What RlySocket reports. Success is told from failure by `ecode` alone: EVENT_SEND_MSG_SUCCESS only says that a reply
// has come, and that may be a refusal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"

namespace tillora {

struct RlyOutcome {
  // 0, or a code of ErrorMap, RelaydError or RlySocket.
  int ecode = 0;
  std::string msg;
  // The request concerned; none for what concerns the link.
  std::optional<uint32_t> cmd;
  // The payload of a request's reply that could be decoded.
  std::optional<Bytes> bytes;
  // The payload of the connect reply.
  std::optional<Bytes> data;
};

class RlySocketEvent final : public Event {
 public:
  static constexpr EventType EVENT_CONNECT_SUCCESS = "rly.connect.success";
  static constexpr EventType EVENT_CONNECT_ERROR = "rly.connect.error";
  static constexpr EventType EVENT_SOCKET_CLOSE = "rly.connect.close";
  static constexpr EventType EVENT_SEND_MSG_SUCCESS = "rly.send.success";
  static constexpr EventType EVENT_SEND_MSG_ERROR = "rly.send.error";

  RlySocketEvent(EventType type, RlyOutcome data) : Event(type), data(std::move(data)) {}

  const RlyOutcome data;
};

}  // namespace tillora
