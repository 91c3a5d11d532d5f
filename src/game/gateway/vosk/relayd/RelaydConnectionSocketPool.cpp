#include "game/gateway/vosk/relayd/RelaydConnectionSocketPool.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Socket.h"

namespace tillora {
namespace {

constexpr double kSweepInterval = 10000;

}  // namespace

RelaydSocketHandler::RelaydSocketHandler(std::string host, int port)
    : host_(std::move(host)), port_(port), socket_(make<Socket>()) {}

bool RelaydSocketHandler::isOpen() const { return socket_->connected(); }

void RelaydSocketHandler::send(Bytes request, RelaydCallbacks callbacks, uint32_t timeout, int closeMode) {
  busy_ = true;
  request_ = std::move(request);
  callbacks_ = std::move(callbacks);
  closeAfterReply_ = closeMode == RelaydInterface::CONNECTION_CLOSE_AFTER_RESP;
  reply_ = {};
  socket_->receive();  // What came while the socket was idle is no part of this reply.

  timer_ = setTimeout(this, timeout, [this] { fail(RelaydError::requestTimedOut()); });
  socket_->addEventListener(Socket::CONNECT, this, &RelaydSocketHandler::write);
  socket_->addEventListener(Socket::DATA, this, &RelaydSocketHandler::onData);
  socket_->addEventListener(Event::CLOSE, this, [this] { fail(RelaydError::closedByServer()); });
  socket_->addEventListener(Event::ERROR, this,
                            [this](Event& error) { fail(RelaydError::broken(error.data.textOr())); });

  if (isOpen()) {
    write();
  } else if (host_.empty()) {
    fail(RelaydError::notConnecting(RelaydError::kNoHost));
  } else {
    socket_->connect(host_, port_);
  }
}

void RelaydSocketHandler::checkClose() {
  if (!busy_ && isOpen() && loop().now() - lastWriteTime_ >= DEFAULT_IDLE_SECONDS) socket_->close();
}

void RelaydSocketHandler::write() {
  lastWriteTime_ = loop().now();
  if (!socket_->send(request_)) fail(RelaydError::notWritten());
}

void RelaydSocketHandler::onData() {
  reply_.append(socket_->receive());
  try {
    if (std::optional<ByteArray> package = reply_.next()) {
      callbacks_.respond(*package);
      recycle(closeAfterReply_);
    }
  } catch (const FormatError& malformed) {
    fail(RelaydError::broken(malformed.what()));
  }
}

void RelaydSocketHandler::fail(const RelaydError& error) {
  callbacks_.fail(error);
  recycle(true);
}

void RelaydSocketHandler::recycle(bool close) {
  socket_->removeEventListeners(this);
  clearTimer(timer_);
  callbacks_ = {};
  busy_ = false;
  if (close) socket_->close();
}

Ref<RelaydSocketHandler> RelaydSocketPool::getSocketHandler() {
  if (!sweepTimer_) sweepTimer_ = setInterval(this, kSweepInterval, &RelaydSocketPool::sweep);
  for (const auto& handler : handlers_) {
    if (!handler->isUsing()) return handler;
  }
  return handlers_.emplace_back(make<RelaydSocketHandler>(host_, port_));
}

void RelaydSocketPool::sweep() {
  bool anyLeft = false;
  for (const auto& handler : handlers_) {
    handler->checkClose();
    anyLeft = anyLeft || handler->isUsing() || handler->isOpen();
  }
  if (!anyLeft) clearTimer(sweepTimer_);
}

RelaydConnectionSocketPool::RelaydConnectionSocketPool(std::string host, uint32_t port)
    : RelaydConnection(std::move(host), port), pool_(make<RelaydSocketPool>(host_, port_)) {}

void RelaydConnectionSocketPool::send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) {
  pool_->getSocketHandler()->send(std::move(req_buf), {std::move(on_resp), std::move(on_error)}, timeoutOr(timeout),
                                  closeMode_);
}

}  // namespace tillora
