#include "game/gateway/vosk/relayd/RlySocket.h"

#include "game/gateway/Farm_DataIFC/Messages.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "game/gateway/vosk/relayd/RelaydClient.h"
#include "game/gateway/vosk/relayd/RelaydError.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

using namespace Relayd_WebDef;

constexpr uint32_t kTick = 1000;
// The code of what goes wrong on this side of the connection.
constexpr int kLocalFailure = -1;
constexpr char kPackingFailed[] = "请求数据打包出错。";

std::string refusalText(const Bytes& payload) {
  try {
    return Farm_DataIFC::ErrorMsg::decode(payload).msg.value_or("");
  } catch (const FormatError&) {
    return {};
  }
}

RlyOutcome outcomeOf(ByteArray& reply, uint32_t requestCmd) {
  TWebPkg1 package;
  if (const int code = package.decode(reply)) return {code, std::string(ErrorMap::getErrorString(code))};
  const Bytes& payload = package.Body.BodyData;
  if (package.Body.Cmd == requestCmd) return {.bytes = payload};
  return {.ecode = RlySocket::CMD_NOFIX, .msg = refusalText(payload), .bytes = payload};
}

}  // namespace

RlySocket& RlySocket::instance() { return perRun<RlySocket>(); }

void RlySocket::initSock(std::string host, uint32_t port, std::string uin, std::string skey, int platform,
                         std::string version, int kind, int closeMode, uint32_t timeout) {
  settings_ = {std::move(host),    port, std::move(uin), std::move(skey), platform,
               std::move(version), kind, closeMode,      timeout};
  replaceClient();
}

void RlySocket::connect() {
  std::optional<Bytes> package = pack({HEARTBEAT_CMD});
  if (!package) return raise(RlySocketEvent::EVENT_CONNECT_ERROR, {kLocalFailure, kPackingFailed});
  enter(Phase::Connecting);
  if (!ticker_) ticker_ = setInterval(this, kTick, &RlySocket::onTick);
  if (!client_) replaceClient();
  client_->connect(std::move(*package), weak(this, &RlySocket::onConnectReply), weak(this, &RlySocket::onConnectError),
                   settings_.timeout);
}

bool RlySocket::sendRequest(uint32_t cmd, Bytes bytes) {
  const bool connected = client_->isConnected();
  reqList_.push_back({cmd, std::move(bytes)});
  if (connected) {
    sendNext();
  } else if (!std::exchange(bReConn_, true)) {
    connect();
  }
  return connected;
}

void RlySocket::sendHeartbeatPkg() {
  if (!client_ || currentReqObj_ || !reqList_.empty()) return;
  reqList_.push_back({HEARTBEAT_CMD});
  sendNext();
}

void RlySocket::closeConnect() {
  enter(Phase::Idle);
  bReConn_ = false;
  currentReqObj_.reset();
  clearTimer(ticker_);
  if (client_) client_->closeConnect();
}

void RlySocket::dispose() {
  closeConnect();
  reqList_.clear();
  dropClient();
}

void RlySocket::replaceClient() {
  dropClient();
  client_ = make<RelaydClient>(settings_.host, settings_.port, settings_.kind, settings_.timeout);
  client_->setCloseMode(settings_.closeMode);
  client_->addEventListener(Event::CLOSE, this, &RlySocket::onClientClosed);
}

void RlySocket::dropClient() {
  const Ref<RelaydClient> client = std::exchange(client_, nullptr);
  if (!client) return;
  client->closeConnect();
  client->removeEventListeners(this);
  client->dispose();
}

std::optional<Bytes> RlySocket::pack(const Request& request) const {
  TWebPkg1 package;
  package.Head.Base = {.Magic = Macros::TWEB_MAGIC,
                       .Cmd = Macros::TWEB_CMD_UPLOAD,
                       .UserType = Macros::TWEB_USERDATA_LUMOSIMPLE,
                       .User = {.LumoUserSimple = LumoUserSim{toUint(parseNumber(settings_.uin)), settings_.skey}}};
  package.Body = {.PrivVersion = static_cast<int8_t>(privVersion_),
                  .Cmd = request.cmd,
                  .platform = settings_.platform,
                  .ClientVersion = settings_.version};
  package.Body.setData(request.byteArr);
  ByteArray buffer;
  if (package.encode(buffer) != ErrorMap::NO_ERROR) return std::nullopt;
  return buffer.bytes();
}

void RlySocket::enter(Phase phase) {
  actionID_ = phase;
  timerCnt_ = 0;
}

void RlySocket::raise(EventType type, RlyOutcome outcome) { dispatchEvent(RlySocketEvent(type, std::move(outcome))); }

// Anything that decodes counts as being let in.
void RlySocket::onConnectReply(ByteArray& reply) {
  TWebPkg1 package;
  if (const int code = package.decode(reply)) return onConnectError(code, "用户信息验证失败。");
  actionID_ = Phase::Idle;
  raise(RlySocketEvent::EVENT_CONNECT_SUCCESS, {.data = package.Body.BodyData});
  sendNext();
  bReConn_ = false;
}

void RlySocket::onConnectError(int code, const std::string& text) {
  actionID_ = Phase::Idle;
  raise(RlySocketEvent::EVENT_CONNECT_ERROR, {code, text});
  if (bReConn_) raise(RlySocketEvent::EVENT_SEND_MSG_ERROR, {code, text});
  bReConn_ = false;
}

void RlySocket::onClientClosed() {
  closeConnect();
  raise(RlySocketEvent::EVENT_SOCKET_CLOSE, {kLocalFailure, "服务器连接已关闭。"});
}

void RlySocket::sendNext() {
  if (currentReqObj_ || reqList_.empty()) return;
  currentReqObj_ = std::move(reqList_.back());
  reqList_.pop_back();
  std::optional<Bytes> package = pack(*currentReqObj_);
  if (!package) return onRequestError(kLocalFailure, kPackingFailed);
  enter(Phase::AwaitingReply);
  client_->send(std::move(*package), weak(this, &RlySocket::onReply), weak(this, &RlySocket::onRequestError),
                settings_.timeout);
}

void RlySocket::onReply(ByteArray& reply) {
  enter(Phase::Idle);
  if (currentReqObj_) finishRequest(RlySocketEvent::EVENT_SEND_MSG_SUCCESS, outcomeOf(reply, currentReqObj_->cmd));
}

void RlySocket::onRequestError(int code, const std::string& text) {
  enter(Phase::Idle);
  finishRequest(RlySocketEvent::EVENT_SEND_MSG_ERROR, {code != 0 ? code : kLocalFailure, text});
}

// Listeners hear of the request while it still counts as in flight, so that what they send waits its turn.
void RlySocket::finishRequest(EventType type, RlyOutcome outcome) {
  if (currentReqObj_ && currentReqObj_->cmd != HEARTBEAT_CMD) {
    outcome.cmd = currentReqObj_->cmd;
    raise(type, std::move(outcome));
    if (!currentReqObj_) return;  // A listener has closed the link; what waits is for the next connect.
  }
  currentReqObj_.reset();
  sendNext();
}

void RlySocket::onTick() {
  timerCnt_ += kTick;
  const bool overdue = timerCnt_ > settings_.timeout;
  if (overdue && actionID_ == Phase::Connecting) {
    enter(Phase::Idle);
    clearTimer(ticker_);
    client_->closeConnect();
    raise(RlySocketEvent::EVENT_CONNECT_ERROR, {kLocalFailure, RelaydError::connectTimedOut().text});
  } else if (overdue && actionID_ == Phase::AwaitingReply && currentReqObj_) {
    onRequestError(kLocalFailure, "服务器无响应，发送超时!");
  } else if (timerCnt_ >= heartbeatTimeGap_) {
    keepAlive();
    timerCnt_ = 0;
  }
}

void RlySocket::keepAlive() {
  if (!client_) return;
  if (client_->isConnected()) {
    sendHeartbeatPkg();
  } else {
    connect();
  }
}

}  // namespace tillora
