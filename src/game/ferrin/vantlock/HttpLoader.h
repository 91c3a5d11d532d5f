// One post to the account-login service.
#pragma once

#include <string>

#include "runtime/core/Event.h"
#include "runtime/net/Http.h"

namespace tillora::vantlock {

class HttpLoader final : public EventDispatcher {
 public:
  enum class Kind { IP_SIG, LOGIN };

  // Besides these it raises Event::COMPLETE, with the reply's text as data.
  static constexpr EventType IO_ERROR = "ioError";
  static constexpr EventType HTTP_RESPONSE_STATUS = "httpResponseStatus";  // With the status.

  void post(std::string data, Kind type = Kind::IP_SIG);
  const std::string& reqURL() const { return url_; }
  // Abandons the request.
  void close();

 private:
  void onDone(const HttpResponse& response);

  std::string url_;
  Weak<HttpTransfer> transfer_;
};

}  // namespace tillora::vantlock
