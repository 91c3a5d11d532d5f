#include "game/gateway/vosk/relayd/RelaydConnectionHttp.h"

#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

constexpr int kHttpPort = 80;
constexpr int kOk = 200;

// One request, kept alive by its timer. The first outcome ends it.
class Exchange final : public Object {
 public:
  explicit Exchange(RelaydCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

  void start(HttpRequest request, uint32_t timeout) {
    timer_ = setTimeout(this, timeout, [this] { fail(RelaydError::requestTimedOut()); });
    transfer_ = fetch(std::move(request),
                      {.onStatus = weak(this, &Exchange::onStatus), .onDone = weak(this, &Exchange::onDone)});
  }

 private:
  void onStatus(int status) {
    if (status == 0 || status == kOk) return;
    fail({RelaydError::ERR_INVALIED_STATUS, fmt::format("错误的HTTP状态码:{}！", status)});
  }

  void onDone(const HttpResponse& response) {
    if (response.failure == HttpResponse::Failure::Security) {
      fail({RelaydError::ERR_SECURITY, "安全错误：" + response.error});
    } else if (response.status == 0) {
      fail({RelaydError::ERR_CONNECT_FAIL, "Ember无法从服务器获取状态代码或无法与服务器进行通信!"});
    } else if (response.status != kOk) {
      onStatus(response.status);
    } else if (!response.ok()) {
      fail(RelaydError::broken(response.error));
    } else {
      ByteArray reply(response.body);
      finish().respond(reply);
    }
  }

  void fail(const RelaydError& error) { finish().fail(error); }

  RelaydCallbacks finish() {
    clearTimer(timer_);
    transfer_->cancel();
    return std::exchange(callbacks_, {});
  }

  RelaydCallbacks callbacks_;
  Ref<Timer> timer_;
  Ref<HttpTransfer> transfer_;
};

}  // namespace

void RelaydConnectionHttp::send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) {
  RelaydCallbacks callbacks{std::move(on_resp), std::move(on_error)};
  if (host_.empty())
    return callbacks.fail({RelaydError::ERR_LOAD_REQ, fmt::format("请求加载失败：{}", RelaydError::kNoHost)});

  const std::string port = port_ == kHttpPort ? "" : ":" + std::to_string(port_);
  HttpRequest request{.url = "http://" + host_ + port + "/data/webpkg",
                      .method = "POST",
                      .body = std::move(req_buf),
                      .contentType = "application/octet-stream"};
  if (closeMode_ == CONNECTION_CLOSE_AFTER_RESP) request.headers.emplace_back("XConnection", "Close");
  make<Exchange>(std::move(callbacks))->start(std::move(request), timeoutOr(timeout));
}

}  // namespace tillora
