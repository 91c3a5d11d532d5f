// One HTTP transfer with a time-out. It raises one RequestResultEvent with the answer's text, or one RequestErrorEvent.
#pragma once

#include <string>

#include "game/control/http/RequestEvent.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"

namespace tillora {

// A request while it is being put together.
struct FormRequest {
  std::string url;
  std::string method = "POST";
  HttpHeaders headers;
  Value form;  // A map, or undefined.
};

class IOperation : public EventDispatcher {
 public:
  static constexpr int kDefaultTimeout = 10000;

  virtual void send(const FormRequest& body, int timeout = kDefaultTimeout) = 0;
};

class HttpOpreation final : public IOperation {
 public:
  void send(const FormRequest& body, int timeout = kDefaultTimeout) override;
  // Nothing is raised after this. The transfer itself goes on, so the server still gets the request.
  void close();

 private:
  void startTransfer(const FormRequest& body);
  void onStatus(int status);
  void onProgress(uint64_t loaded, uint64_t total);
  void onDone(const HttpResponse& response);
  void fail(int errorType, std::string errorContext);
  void finish(RequestEvent&& outcome);

  double byteTotal_ = 0;
  double byteLoaded_ = 0;
  double sendTime_ = 0;
  Ref<Timer> timeoutID_;  // Empty once closed.
};

// A hook that may rewrite a finished request just before it is sent.
class IPackage : public Object {
 public:
  virtual void pack(FormRequest& request, HttpOpreation& loader) = 0;
};

}  // namespace tillora
