/*
 * Runs HTTP requests on libcurl's multi interface, driven from the loop. fetch() adds a Transfer
 * to the client of the current run; each poll() lets libcurl work, which calls back into the
 * transfers to collect headers and body, and then, unless the loop wants results held, has the
 * transfers tell their handlers what is new. A finished transfer keeps its result until it has
 * been told, and leaves the list only after that or after a cancel. A redirect restarts the same
 * Transfer with a new handle.
 */
#include "runtime/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Network.h"

namespace tillora {
namespace {

using Failure = HttpResponse::Failure;

constexpr long kMaxConnectionsPerHost = 6;
constexpr int kMaxRedirects = 10;
constexpr size_t kMaxBodySize = 256 << 20;

using CurlList = std::unique_ptr<curl_slist, decltype([](curl_slist* list) { curl_slist_free_all(list); })>;

// The head is released first, because reset() would otherwise free the very list that the new line
// was appended to.
void append(CurlList& list, const std::string& line) { list.reset(curl_slist_append(list.release(), line.c_str())); }

bool breaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

bool isWellFormed(const HttpRequest& request) {
  const auto isUnsafe = [](const auto& header) { return breaksLine(header.first) || breaksLine(header.second); };
  return !breaksLine(request.url) && !breaksLine(request.contentType) && !request.method.empty() &&
         std::ranges::all_of(request.method, [](unsigned char letter) { return std::isalpha(letter); }) &&
         std::ranges::none_of(request.headers, isUnsafe);
}

// Escapes blanks and non-ASCII bytes, as a browser does with an address that was typed.
std::string escapeUrl(std::string_view url) {
  // A percent sign passes unchanged, so an address that is already escaped is not escaped twice.
  std::string escaped;
  for (const char& byte : url) {
    escaped += byte == ' ' || (byte & 0x80) ? percentEncode({&byte, 1}) : std::string(1, byte);
  }
  return escaped;
}

const std::string* findHeader(const HttpHeaders& headers, std::string_view name) {
  const auto found =
      std::ranges::find(headers, toLower(name), [](const auto& header) { return toLower(header.first); });
  return found == headers.end() ? nullptr : &found->second;
}

Failure failureOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return Failure::None;
    case CURLE_OPERATION_TIMEDOUT: return Failure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_UNSUPPORTED_PROTOCOL: return Failure::Security;
    default: return Failure::Io;
  }
}

// libcurl only fills in the response. The handlers hear of it afterwards, in deliver(), where they may do anything.
class Transfer final : public HttpTransfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, HttpHandlers handlers)
      : multi_(multi), request_(std::move(request)), handlers_(std::move(handlers)) {}

  const std::string& url() const override { return request_.url; }
  bool running() const { return curl_ != nullptr; }
  // Between finish() and deliver() a transfer is neither running nor over: its handle is gone, but
  // onDone is still to come.
  bool over() const { return over_; }

  void cancel() override {
    over_ = true;
    closeHandle();
    clearTimer(idleTimer_);
    handlers_ = {};
  }

  void onCurlDone(CURLcode code) {
    const char* location = nullptr;
    if (code == CURLE_OK && request_.followRedirects) curl_easy_getinfo(curl_, CURLINFO_REDIRECT_URL, &location);
    // The text belongs to the handle. redirect() takes it as a std::string, a copy that outlives
    // closeHandle().
    if (location) return redirect(location);
    finish(failureOf(code), code == CURLE_OK ? "" : curl_easy_strerror(code));
  }

  void deliver() {
    const auto tell = [this](const auto& handler, const auto&... arguments) {
      if (!over_) guarded("HTTP handler", [&] { notify(handler, arguments...); });
    };
    if (answered_ && !std::exchange(statusTold_, true)) {
      tell(handlers_.onOpen);
      tell(handlers_.onStatus, response_.status);
    }
    // sizeTold_ changes only once there is an answer, so the body of a redirect that is followed
    // is never reported.
    if (const uint64_t size = response_.body.size(); answered_ && std::exchange(sizeTold_, size) != size) {
      tell(handlers_.onProgress, size, announcedSize_);
    }
    if (running() || over_) return;
    // onDone is taken out first because cancel() drops the handlers. over_ is then set before the
    // call, so a further deliver() returns early and cannot call onDone again.
    const auto onDone = std::move(handlers_.onDone);
    cancel();
    guarded("HTTP handler", [&] { notify(onDone, response_); });
  }

 private:
  void init() override {
    if (request_.idleTimeout > 0) idleTimer_ = setTimeout(this, request_.idleTimeout, &Transfer::onIdle);
    start();
  }

  void start() {
    // Also reached for each redirect, so a new address passes the same test.
    if (!isWellFormed(request_)) return finish(Failure::Security, "the request is malformed");
    curl_ = curl_easy_init();
    if (!curl_) return finish(Failure::Io, "out of memory");
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, escapeUrl(request_.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // When a reused connection dies, libcurl silently sends the request again, which could buy a thing twice.
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_HEADERFUNCTION, &forward<&Transfer::onHeaderLine>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &forward<&Transfer::onBodyPiece>);
    set(CURLOPT_WRITEDATA, this);
    setMessage();
    setRouteAndTrust();
    curl_multi_add_handle(multi_, curl_);
  }

  template <class T>
  void set(CURLoption option, T value) {
    curl_easy_setopt(curl_, option, value);
  }

  void setMessage() {
    // libcurl takes "name;" as a header without a value; "name:" would remove the header instead.
    for (const auto& [name, value] : request_.headers)
      append(headers_, value.empty() ? name + ";" : name + ": " + value);
    // libcurl does not copy the body given as POSTFIELDS, so request_.body must stay untouched
    // while the handle lives.
    if (request_.method == "HEAD") {
      set(CURLOPT_NOBODY, 1L);
    } else if (request_.method != "GET") {
      set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      set(CURLOPT_POSTFIELDS, request_.body.data());
      if (!findHeader(request_.headers, "Content-Type")) append(headers_, "Content-Type: " + request_.contentType);
      // An empty Expect keeps libcurl from asking for a 100 Continue and waiting for it before it
      // sends a larger body.
      append(headers_, "Expect:");
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void setRouteAndTrust() {
    const NetworkOptions& options = networkOptions();
    const Url url = Url::parse(request_.url);
    const int port = url.port != 0 ? url.port : url.scheme == "https" ? 443 : 80;
    if (const HostRoute* route = options.routeFor(url.host, port)) {
      // The empty host and port in front match every connection. Only the connection moves; the
      // Host header and the certificate check keep the URL's host. A route to "localhost" without
      // a port, for an https address without one, gives "::localhost:443".
      append(route_, fmt::format("::{}:{}", route->toHost, route->toPort != 0 ? route->toPort : port));
      set(CURLOPT_CONNECT_TO, route_.get());
      set(CURLOPT_PROXY, "");
    }
    if (!options.caFile.empty()) {
      set(CURLOPT_CAINFO, options.caFile.c_str());
      set(CURLOPT_CAPATH, nullptr);
    }
  }

  template <bool (Transfer::*method)(std::string_view)>
  static size_t forward(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Each piece of header or body sets the delay anew, so the timeout measures silence and not
    // the whole duration.
    if (transfer.idleTimer_) transfer.idleTimer_->setDelay(transfer.request_.idleTimeout);
    return (transfer.*method)({data, size}) ? size : 0;
  }

  bool onHeaderLine(std::string_view line) {
    // A status line begins a new block of headers; those of an interim 1xx answer are dropped
    // here.
    if (line.starts_with("HTTP/")) {
      response_.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      response_.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    } else if (trim(line).empty()) {
      onHeadersComplete();
    }
    return true;
  }

  void onHeadersComplete() {
    long status = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response_.status = static_cast<int>(status);
    announcedSize_ = std::max<curl_off_t>(length, 0);
    const bool movesOn = request_.followRedirects && status / 100 == 3 && findHeader(response_.headers, "Location");
    // False for 1xx answers and for redirects about to be followed: a 302 with a Location is
    // passed over in silence, but reported as the answer when followRedirects is off.
    answered_ = status >= 200 && !movesOn;
  }

  bool onBodyPiece(std::string_view piece) {
    response_.body += piece;
    return response_.body.size() <= kMaxBodySize;
  }

  // Followed here rather than by libcurl, so that the new host gets its own route.
  void redirect(std::string location) {
    if (++redirects_ > kMaxRedirects) return finish(Failure::Io, "too many redirects");
    closeHandle();
    const Url from = Url::parse(request_.url), to = Url::parse(location);
    // Cookies and authorization were meant for the old host. They are dropped for good when the
    // host or port changes or https is lost, and do not return if a later redirect leads back.
    if (from.host != to.host || from.port != to.port || (from.scheme == "https" && to.scheme != "https")) {
      std::erase_if(request_.headers, [](const auto& header) {
        return toLower(header.first) == "cookie" || toLower(header.first) == "authorization";
      });
    }
    // A POST answered with 302 goes on as a GET without its body, while 307 repeats it in full.
    // The status must be read before response_ is cleared.
    const bool keepsMethod = response_.status == 307 || response_.status == 308 || request_.method == "HEAD";
    if (!keepsMethod) request_.method = "GET";
    request_.url = std::move(location);
    // Cleared before start(), which may record a failure in it.
    response_ = {};
    start();
  }

  void onIdle() {
    if (running()) finish(Failure::Timeout, "no answer in time");
    deliver();
  }

  void finish(Failure failure, std::string error) {
    closeHandle();
    response_.failure = failure;
    response_.error = std::move(error);
  }

  void closeHandle() {
    if (!curl_) return;
    // The handle must leave the multi handle before its cleanup, and the lists are freed last
    // because libcurl only borrows them.
    curl_multi_remove_handle(multi_, curl_);
    curl_easy_cleanup(std::exchange(curl_, nullptr));
    headers_ = nullptr;
    route_ = nullptr;
  }

  CURLM* multi_;
  HttpRequest request_;
  HttpHandlers handlers_;
  HttpResponse response_;
  CURL* curl_ = nullptr;
  CurlList headers_;
  CurlList route_;
  Ref<Timer> idleTimer_;
  int redirects_ = 0;
  uint64_t announcedSize_ = 0;
  uint64_t sizeTold_ = 0;
  bool answered_ = false;
  bool statusTold_ = false;
  bool over_ = false;
};

class HttpClient final : public LoopSource {
 public:
  HttpClient() {
    // Static, because libcurl is initialised once per process, while there is a client per run.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi_) throw std::runtime_error("libcurl cannot be started");
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    loop().addSource(*this);
  }

  ~HttpClient() override {
    loop().removeSource(*this);
    // Others may still hold a transfer. Cancelling clears its handle, so a later cancel() does not
    // touch multi_ after the cleanup.
    for (const auto& transfer : transfers_) transfer->cancel();
    curl_multi_cleanup(multi_);
  }

  Ref<Transfer> add(HttpRequest request, HttpHandlers handlers) {
    return transfers_.emplace_back(make<Transfer>(multi_, std::move(request), std::move(handlers)));
  }

  std::vector<Ref<HttpTransfer>> running() const {
    std::vector<Ref<HttpTransfer>> found;
    std::ranges::copy_if(transfers_, std::back_inserter(found), &Transfer::running);
    return found;
  }

  void poll() override {
    if (transfers_.empty()) return;
    driveCurl();
    // Held results stay in their transfers, and a later poll() tells them.
    if (loop().wantsResultsHeld(count(&Transfer::running))) return;
    // Goes through a copy, because a handler may call fetch(), which grows transfers_ and would
    // invalidate the iterators.
    for (const auto& transfer : std::vector(transfers_)) transfer->deliver();
    std::erase_if(transfers_, [](const Ref<Transfer>& transfer) { return transfer->over(); });
  }

  // libcurl only fills in the responses.
  void drive() override {
    if (!transfers_.empty()) driveCurl();
  }

  int outstanding() const override { return static_cast<int>(transfers_.size()) - count(&Transfer::over); }

 private:
  int count(bool (Transfer::*state)() const) const {
    return static_cast<int>(std::ranges::count_if(transfers_, state));
  }

  void driveCurl() {
    int ignored = 0;
    curl_multi_perform(multi_, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // onCurlDone() may close the handle and with it the message, so the result is passed by
      // value.
      static_cast<Transfer*>(transfer)->onCurlDone(message->data.result);
    }
  }

  CURLM* multi_;
  std::vector<Ref<Transfer>> transfers_;
};

}  // namespace

std::string HttpResponse::header(std::string_view name) const {
  const std::string* value = findHeader(headers, name);
  return value ? *value : "";
}

Ref<HttpTransfer> fetch(HttpRequest request, HttpHandlers handlers) {
  return perRun<HttpClient>().add(std::move(request), std::move(handlers));
}

std::vector<Ref<HttpTransfer>> runningTransfers() { return perRun<HttpClient>().running(); }

}  // namespace tillora
