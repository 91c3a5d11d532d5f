// HTTP and HTTPS. There is no cookie jar, certificates are always checked, and no other scheme is followed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;  // Line breaks in a name or value fail the request.
  Bytes body;
  std::string contentType = "application/x-www-form-urlencoded";
  bool followRedirects = false;
  // Milliseconds of the loop's clock without any progress after which the transfer fails; 0 waits for ever.
  double idleTimeout = 0;
};

struct HttpResponse {
  enum class Failure { None, Io, Security, Timeout };

  // Of the transfer, a body cut short included. An answer with any status is no failure.
  Failure failure = Failure::None;
  std::string error;  // Never holds the query or a header.
  int status = 0;
  HttpHeaders headers;
  Bytes body;

  bool ok() const { return failure == Failure::None && status >= 200 && status < 300; }
  // The first header of that name in any case, or the empty text.
  std::string header(std::string_view name) const;
};

// All optional. None is called before fetch() returns, or after cancel().
struct HttpHandlers {
  Callback<> onOpen;
  Callback<int> onStatus;
  Callback<uint64_t, uint64_t> onProgress;  // Bytes so far, and announced (0 when not).
  Callback<const HttpResponse&> onDone;     // Exactly once.
};

class HttpTransfer : public Object {
 public:
  virtual const std::string& url() const = 0;
  virtual void cancel() = 0;
};

// The transfer runs, and keeps its handlers, until it ends, whether or not the result is kept.
Ref<HttpTransfer> fetch(HttpRequest request, HttpHandlers handlers = {});
// Those that are still waiting for the other side, the oldest first.
std::vector<Ref<HttpTransfer>> runningTransfers();

// A map as "a=1&b=x%20y", and back. A list value repeats its key.
std::string encodeForm(const Value& fields);
Value decodeForm(std::string_view text);

struct Url {
  std::string scheme, host, path, query;
  int port = 0;  // 0 when not given.

  // The scheme and host come in lower case, and are empty where the text has none.
  static Url parse(std::string_view text);
};

}  // namespace tillora
