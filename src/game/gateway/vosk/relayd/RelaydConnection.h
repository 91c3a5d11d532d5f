// What the four kinds of gateway connection share: the address, the default time-out and the close mode. A kind that
// keeps no link overrides only send().
#pragma once

#include "game/gateway/vosk/relayd/RelaydError.h"
#include "game/gateway/vosk/relayd/RelaydInterface.h"

namespace tillora {

class RelaydConnection : public RelaydInterface {
 public:
  // Throws std::invalid_argument for a port above 65535.
  RelaydConnection(std::string host, uint32_t port);

  void setTimeout(uint32_t delay) override;
  void setCloseMode(int mode) override;
  bool isConnected() const override { return false; }
  void connect(Bytes, OnResponse, OnError, uint32_t) override {}
  void send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) override;
  void closeConnect() override {}
  void dispose() override {}

 protected:
  uint32_t timeoutOr(uint32_t timeout) const { return timeout != 0 ? timeout : delay_; }

  std::string host_;
  int port_;
  uint32_t delay_ = 1000;
  int closeMode_ = CONNECTION_CLOSE_AUTO;
};

// The callbacks of one call. What they throw is reported and does not disturb the connection.
struct RelaydCallbacks {
  void respond(ByteArray& reply) const;
  void fail(const RelaydError& error) const;

  RelaydInterface::OnResponse onResponse;
  RelaydInterface::OnError onError;
};

}  // namespace tillora
