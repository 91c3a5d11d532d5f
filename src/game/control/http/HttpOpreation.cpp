#include "game/control/http/HttpOpreation.h"

#include <algorithm>

#include "game/model/LoginStore.h"
#include "runtime/core/Loop.h"

namespace tillora {
namespace {

// How long a transfer that nobody waits for any more may keep its connection.
constexpr double kLingerTime = 60000;

bool isSendable(const HttpHeaders& headers) {
  return std::ranges::none_of(headers, [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  });
}

}  // namespace

void HttpOpreation::send(const FormRequest& body, int timeout) {
  sendTime_ = loop().now();
  byteTotal_ = byteLoaded_ = 0;
  timeoutID_ = setTimeout(this, timeout, [this] { fail(RequestError::HTTP_ERR_TIMEOUT, "网络超时"); });
  if (isSendable(body.headers)) {
    startTransfer(body);
  } else {
    // The only header that varies is the login's cookie, so that login must not be used again.
    LoginStore::clearCached();
  }
}

void HttpOpreation::close() { clearTimer(timeoutID_); }

void HttpOpreation::startTransfer(const FormRequest& body) {
  fetch({.url = body.url,
         .method = body.method,
         .headers = body.headers,
         .body = encodeForm(body.form),
         .idleTimeout = timeoutID_->delay() + kLingerTime},
        {.onStatus = weak(this, &HttpOpreation::onStatus),
         .onProgress = weak(this, &HttpOpreation::onProgress),
         .onDone = weak(this, &HttpOpreation::onDone)});
}

void HttpOpreation::onStatus(int status) {
  if (status <= 400 || status > 510) return;
  fail(status < 500 ? RequestError::HTTP_ERR_HTTPSTATUS_4 : RequestError::HTTP_ERR_HTTPSTATUS_5, toText(status));
}

void HttpOpreation::onProgress(uint64_t loaded, uint64_t total) {
  byteLoaded_ = static_cast<double>(loaded);
  if (byteTotal_ == 0) byteTotal_ = static_cast<double>(total);
}

void HttpOpreation::onDone(const HttpResponse& response) {
  if (response.failure == HttpResponse::Failure::Security) return fail(RequestError::HTTP_ERR_SECURITY, "安全错误");
  if (response.failure != HttpResponse::Failure::None) return fail(RequestError::HTTP_ERR_IOERROR, "网络io错误");
  byteLoaded_ = static_cast<double>(response.body.size());
  if (const double announced = parseInt(response.header("Content-Length"), 10); announced > 0) byteTotal_ = announced;
  finish(RequestResultEvent(response.body));
}

void HttpOpreation::fail(int errorType, std::string errorContext) {
  finish(RequestErrorEvent(errorType, std::move(errorContext)));
}

void HttpOpreation::finish(RequestEvent&& outcome) {
  if (!timeoutID_) return;
  close();
  outcome.bytesLoaded = byteLoaded_;
  outcome.bytesTotal = byteTotal_;
  outcome.responseTime = loop().now() - sendTime_;
  dispatchEvent(outcome);
}

}  // namespace tillora
