// A gateway connection that speaks just enough HTTP/1.1 over one TCP socket, which a send() opens when it is closed.
// The callbacks of the latest send() hear every later reply and error. Only connecting is timed.
#pragma once

#include <optional>
#include <vector>

#include "game/gateway/vosk/relayd/RelaydConnection.h"

namespace tillora {

class Socket;
class Timer;

class RelaydConnectionSocketHttp final : public RelaydConnection {
 public:
  using RelaydConnection::RelaydConnection;
  ~RelaydConnectionSocketHttp() override;

  // Requests made while the socket connects go out newest first.
  void send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) override;

 private:
  void init() override;
  void beginAttempt(uint32_t timeout);
  void onConnected();
  void write(const Bytes& request);
  void onData();
  std::optional<ByteArray> nextReply();
  void loseLink(const RelaydError& error);

  Ref<Socket> socket_;
  std::string head_;  // Up to the value of its last line.
  RelaydCallbacks callbacks_;
  Ref<Timer> connecting_;  // Times the attempt under way.
  std::vector<Bytes> waiting_;
  Bytes received_;
  size_t taken_ = 0;
};

}  // namespace tillora
