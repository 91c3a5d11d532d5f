// A gateway connection that sends every package as an HTTP POST of its own. The time-out covers the whole request.
#pragma once

#include "game/gateway/vosk/relayd/RelaydConnection.h"

namespace tillora {

class RelaydConnectionHttp final : public RelaydConnection {
 public:
  using RelaydConnection::RelaydConnection;

  void send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) override;
};

}  // namespace tillora
