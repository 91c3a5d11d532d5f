#include "game/ferrin/vantlock/HttpLoader.h"

#include "game/debug/Debugger.h"
#include "runtime/device/Settings.h"

namespace tillora::vantlock {

void HttpLoader::post(std::string data, Kind type) {
  url_ = setting("account.service") + (type == Kind::IP_SIG ? "/cgi-bin/drevlin_ip_sig" : "/cgi-bin/drevlin_http");
  Debugger::log("[HttpLoader request IP_SIG :: ] " + url_, LogType::NETWORK);
  transfer_ = fetch({.url = url_,
                     .method = "POST",
                     .headers = {{"Accept", "*/*"}, {"Accept-Language", "zh-cn"}, {"Cache-Control", "no-cache"}},
                     .body = std::move(data)},
                    {.onStatus = strong(this, [this](int status) { dispatch(HTTP_RESPONSE_STATUS, status); }),
                     .onDone = strong(this, &HttpLoader::onDone)});
}

void HttpLoader::close() {
  if (const auto transfer = transfer_.lock()) transfer->cancel();
}

void HttpLoader::onDone(const HttpResponse& response) {
  if (response.failure == HttpResponse::Failure::None) {
    dispatch(Event::COMPLETE, response.body);
  } else {
    dispatch(IO_ERROR);
  }
}

}  // namespace tillora::vantlock
