#include "game/gateway/vosk/relayd/RelaydClient.h"

#include "game/gateway/vosk/relayd/RelaydConnectionHttp.h"
#include "game/gateway/vosk/relayd/RelaydConnectionSocket.h"
#include "game/gateway/vosk/relayd/RelaydConnectionSocketHttp.h"
#include "game/gateway/vosk/relayd/RelaydConnectionSocketPool.h"

namespace tillora {
namespace {

Ref<RelaydInterface> makeConnection(const std::string& host, uint32_t port, int mode, uint32_t timeout) {
  switch (mode) {
    case RelaydClient::PROTOCOL_MODE_HTTP: return make<RelaydConnectionHttp>(host, port);
    case RelaydClient::PROTOCOL_MODE_SOCKETPOOL: return make<RelaydConnectionSocketPool>(host, port);
    case RelaydClient::PROTOCOL_MODE_SOCKETHTTP: return make<RelaydConnectionSocketHttp>(host, port);
    case RelaydClient::PROTOCOL_MODE_SOCKET: {
      auto kept = make<RelaydConnectionSocket>(host, port);
      kept->setTimeout(timeout);
      return kept;
    }
    default: throw std::invalid_argument("错误的protocol_mode参数");
  }
}

}  // namespace

RelaydClient::RelaydClient(const std::string& host, uint32_t port, int protocol_mode, uint32_t timeout)
    : connection_(makeConnection(host, port, protocol_mode, timeout)) {}

void RelaydClient::init() {
  connection_->addEventListener(Event::CLOSE, this, [this] { dispatch(Event::CLOSE); });
}

void RelaydClient::connect(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) {
  connection_->connect(std::move(req_buf), std::move(on_resp), std::move(on_error), timeout);
}

void RelaydClient::send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) {
  connection_->send(std::move(req_buf), std::move(on_resp), std::move(on_error), timeout);
}

}  // namespace tillora
