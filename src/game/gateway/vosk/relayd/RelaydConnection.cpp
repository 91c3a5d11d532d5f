#include "game/gateway/vosk/relayd/RelaydConnection.h"

#include "runtime/core/Diagnostics.h"

namespace tillora {

RelaydConnection::RelaydConnection(std::string host, uint32_t port)
    : host_(std::move(host)), port_(static_cast<int>(port)) {
  if (port > 0xFFFF) throw std::invalid_argument("port > 0xFFFF!");
}

void RelaydConnection::setTimeout(uint32_t delay) {
  if (delay == 0) throw std::invalid_argument("默认超时值不可设为0！");
  delay_ = delay;
}

void RelaydConnection::setCloseMode(int mode) {
  if (mode != CONNECTION_CLOSE_AUTO && mode != CONNECTION_CLOSE_AFTER_RESP) {
    throw std::invalid_argument("错误的closemode参数！");
  }
  closeMode_ = mode;
}

void RelaydConnection::send(Bytes, OnResponse, OnError, uint32_t) {
  throw std::logic_error("RelaydConnection不提供send方法的实现！");
}

void RelaydCallbacks::respond(ByteArray& reply) const {
  guarded("gateway reply", [&] { notify(onResponse, reply); });
}

void RelaydCallbacks::fail(const RelaydError& error) const {
  guarded("gateway error", [&] { notify(onError, error.code, error.text); });
}

}  // namespace tillora
