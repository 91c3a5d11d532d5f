// A gateway connection with one TCP socket for each request in flight. The time-out covers connecting, writing and the
// reply; sockets are used again unless the close mode forbids it.
#pragma once

#include <vector>

#include "game/gateway/Relayd_WebDef/PackageStream.h"
#include "game/gateway/vosk/relayd/RelaydConnection.h"

namespace tillora {

class Socket;
class Timer;

// One socket of the pool, busy from send() until the outcome has been reported.
class RelaydSocketHandler final : public Object {
 public:
  // In milliseconds, despite its name.
  static constexpr double DEFAULT_IDLE_SECONDS = 500000;

  RelaydSocketHandler(std::string host, int port);

  bool isUsing() const { return busy_; }
  bool isOpen() const;
  void send(Bytes request, RelaydCallbacks callbacks, uint32_t timeout, int closeMode);
  // Closes the socket if it has been idle for too long.
  void checkClose();

 private:
  void write();
  void onData();
  void fail(const RelaydError& error);
  void recycle(bool close);

  std::string host_;
  int port_;
  Ref<Socket> socket_;
  bool busy_ = false;
  double lastWriteTime_ = 0;
  Bytes request_;
  RelaydCallbacks callbacks_;
  bool closeAfterReply_ = false;
  Ref<Timer> timer_;
  Relayd_WebDef::PackageStream reply_;
};

// It only grows. While any socket is open it sweeps for idle ones, and the sweep keeps it alive.
class RelaydSocketPool final : public Object {
 public:
  RelaydSocketPool(std::string host, int port) : host_(std::move(host)), port_(port) {}

  // The first that is not busy, or a new one.
  Ref<RelaydSocketHandler> getSocketHandler();

 private:
  void sweep();

  std::string host_;
  int port_;
  std::vector<Ref<RelaydSocketHandler>> handlers_;
  Ref<Timer> sweepTimer_;
};

class RelaydConnectionSocketPool final : public RelaydConnection {
 public:
  RelaydConnectionSocketPool(std::string host, uint32_t port);

  void send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) override;

 private:
  Ref<RelaydSocketPool> pool_;
};

}  // namespace tillora
