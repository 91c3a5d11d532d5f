// A gateway connection of the kind asked for. It raises Event::CLOSE when a kept socket is lost.
#pragma once

#include "game/gateway/vosk/relayd/RelaydInterface.h"

namespace tillora {

class RelaydClient final : public RelaydInterface {
 public:
  static constexpr int PROTOCOL_MODE_HTTP = 0;
  static constexpr int PROTOCOL_MODE_SOCKET = 1;
  static constexpr int PROTOCOL_MODE_SOCKETPOOL = 2;
  static constexpr int PROTOCOL_MODE_SOCKETHTTP = 3;

  // Only the kept socket takes `timeout`. Throws std::invalid_argument for an unknown mode.
  RelaydClient(const std::string& host, uint32_t port, int protocol_mode = PROTOCOL_MODE_HTTP,
               uint32_t timeout = 15000);

  void setTimeout(uint32_t delay) override { connection_->setTimeout(delay); }
  void setCloseMode(int mode) override { connection_->setCloseMode(mode); }
  bool isConnected() const override { return connection_->isConnected(); }
  void connect(Bytes req_buf, OnResponse on_resp = {}, OnError on_error = {}, uint32_t timeout = 0) override;
  void send(Bytes req_buf, OnResponse on_resp = {}, OnError on_error = {}, uint32_t timeout = 0) override;
  void closeConnect() override { connection_->closeConnect(); }
  void dispose() override { connection_->dispose(); }

 private:
  void init() override;

  Ref<RelaydInterface> connection_;
};

}  // namespace tillora
