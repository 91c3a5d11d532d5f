// The request service as its callers see it. RequestEvent.h shows a call.
#pragma once

#include <optional>
#include <string>

#include "game/control/http/RequestEvent.h"

namespace tillora {

class IServerServices : public Object {
 public:
  // Exactly one of the callbacks runs, later; for an id without a URL, before this returns. Either may be empty.
  // `postParams` itself becomes the form, so the caller finds the common fields in it afterwards.
  virtual void request(int requestId, const RequestParams& getParams = {}, const RequestParams& postParams = {},
                       ResultCallback onComplete = {}, ErrorCallback onNetError = {},
                       const RequestOptions& options = {}) = 0;
  virtual std::optional<std::string> getRequestURL(int requestId) const = 0;
  // Sends plain "http:" addresses over the secure scheme, except in test-server mode.
  virtual void useHttps(bool value) = 0;
};

}  // namespace tillora
