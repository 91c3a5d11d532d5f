// A gateway connection over one kept TCP socket. The callbacks of the latest connect() or send() hear every later reply
// and error. Only connecting is timed, by the default time-out. When the server closes the link, or it fails for good,
// the error is followed by Event::CLOSE; it can then connect again.
#pragma once

#include <optional>

#include "game/gateway/Relayd_WebDef/PackageStream.h"
#include "game/gateway/vosk/relayd/RelaydConnection.h"

namespace tillora {

class Socket;

class RelaydConnectionSocket final : public RelaydConnection {
 public:
  using RelaydConnection::RelaydConnection;

  bool isConnected() const override;
  // `req_buf` goes out when the link is up; if it is up already, only the callbacks change.
  void connect(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) override;
  // Fails when the link is down.
  void send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) override;
  // A connect that is still under way goes on.
  void closeConnect() override;
  void dispose() override;

 private:
  void init() override;
  void onConnected();
  void onData();
  void loseLink(const RelaydError& error);

  Ref<Socket> socket_;
  RelaydCallbacks callbacks_;
  Relayd_WebDef::PackageStream received_;
  Bytes firstPackage_;
  double connectTime_ = 0;
  double firstWriteTime_ = 0;
  bool hasReceived_ = false;
};

}  // namespace tillora
