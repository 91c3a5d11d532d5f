#include "game/gateway/vosk/relayd/RelaydConnectionSocket.h"

#include "game/debug/Debugger.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/net/Socket.h"

namespace tillora {
namespace {

void logStep(const std::string& step) { Debugger::log("[socket]:", step, LogType::NETWORK); }

std::string millisecondsSince(double time) { return toFixed(loop().now() - time, 0); }

}  // namespace

void RelaydConnectionSocket::init() {
  socket_ = make<Socket>();
  socket_->addEventListener(Socket::CONNECT, this, &RelaydConnectionSocket::onConnected);
  socket_->addEventListener(Socket::DATA, this, &RelaydConnectionSocket::onData);
  socket_->addEventListener(Event::CLOSE, this, [this] { loseLink(RelaydError::closedByServer()); });
  socket_->addEventListener(Event::ERROR, this,
                            [this](Event& error) { callbacks_.fail(RelaydError::broken(error.data.textOr())); });
}

bool RelaydConnectionSocket::isConnected() const { return socket_ && socket_->connected(); }

void RelaydConnectionSocket::connect(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t) {
  callbacks_ = {std::move(on_resp), std::move(on_error)};
  firstPackage_ = std::move(req_buf);
  if (isConnected()) return;
  if (host_.empty())
    return loseLink({RelaydError::ERR_CONNECT_FAIL, fmt::format("连接服务器时出错：{}", RelaydError::kNoHost)});
  logStep("开始连接 =======> ");
  connectTime_ = loop().now();
  received_ = {};
  socket_->connect(host_, port_, delay_);
}

void RelaydConnectionSocket::send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t) {
  callbacks_ = {std::move(on_resp), std::move(on_error)};
  if (!isConnected()) return callbacks_.fail({RelaydError::ERR_IOERROR, "连接服务器失败。"});
  if (!socket_->send(req_buf)) return loseLink(RelaydError::notWritten());
  socket_->setAwaitingReply(true);
}

void RelaydConnectionSocket::closeConnect() {
  if (isConnected()) socket_->close();
  received_ = {};
}

void RelaydConnectionSocket::dispose() {
  if (auto socket = std::exchange(socket_, nullptr)) {
    socket->removeEventListeners(this);
    socket->close();
  }
  received_ = {};
  callbacks_ = {};
}

void RelaydConnectionSocket::onConnected() {
  logStep("连接成功, 花费: " + millisecondsSince(connectTime_));
  logStep("发送第一个包 =======> ");
  firstWriteTime_ = loop().now();
  if (!socket_->send(std::exchange(firstPackage_, {}))) {
    return loseLink({RelaydError::ERR_IOERROR, fmt::format("与服务器通信时出现错误：{}", RelaydError::kWriteRefused)});
  }
  socket_->setAwaitingReply(true);
}

// A callback that closes the link empties `received_`, which ends the loop.
void RelaydConnectionSocket::onData() {
  if (!std::exchange(hasReceived_, true)) logStep("接收到包, 共花费:  " + millisecondsSince(firstWriteTime_));
  received_.append(socket_->receive());
  try {
    while (std::optional<ByteArray> package = received_.next()) {
      // Before the answer is handled, which may send the next request.
      if (socket_) socket_->setAwaitingReply(false);
      callbacks_.respond(*package);
    }
  } catch (const FormatError& malformed) {
    loseLink(RelaydError::broken(malformed.what()));
  }
}

void RelaydConnectionSocket::loseLink(const RelaydError& error) {
  closeConnect();
  callbacks_.fail(error);
  dispatch(Event::CLOSE);
}

}  // namespace tillora
