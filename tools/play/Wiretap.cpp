/*
 * Passes each request on to the service or answers it from a list of faults, and logs what
 * happened either way. pass() looks for the first fault that names the request, uses it up unless
 * it lasts, and may hold the calling thread until endStalls() moves the stall round on. One mutex
 * guards the faults, the log, the stalls and the gateway's silence, and the methods that read or
 * take these lock it themselves, so none of them may be called with it held.
 */
#include "tools/play/Wiretap.h"

#include <algorithm>

#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "server/Gateway.h"

namespace tillora::play {
namespace {

// A named string, so that the choice in record() stays a reference and copies no body.
const std::string kNothing;

Value toValue(const server::Fields& fields) {
  const Value map = Value::map();
  for (const auto& [name, text] : fields) map.set(name, text);
  return map;
}

}  // namespace

// Splits at the first "=", so the value may hold more of them. A missing field equals nothing, not
// even the empty value of `name=`.
bool hasField(const server::Request& request, std::string_view word) {
  const size_t equals = word.find('=');
  if (equals == std::string_view::npos) return false;
  return fieldOf(request, word.substr(0, equals)) == word.substr(equals + 1);
}

std::optional<std::string> fieldOf(const server::Request& request, std::string_view name) {
  for (const server::Fields* fields : {&request.query, &request.form}) {
    if (const auto found = fields->find(std::string(name)); found != fields->end()) return found->second;
  }
  return std::nullopt;
}

bool isNamedBy(const server::Request& request, std::string_view word) {
  const size_t equals = word.find('=');
  // `page=2` is a field, but `/list?page=2` has a "/" before its "=" and is looked for in the URL.
  const bool isField =
      equals != std::string_view::npos && word.substr(0, equals).find_first_of("/?") == std::string_view::npos;
  if (isField) return hasField(request, word);
  // The gateway's URL is "gateway:" and the body command, so that `gateway:10` would be a part of 105's.
  constexpr std::string_view kGateway = "gateway:";
  const std::string_view command = word.starts_with(kGateway) ? word.substr(kGateway.size()) : "";
  if (!command.empty() && std::ranges::all_of(command, [](char c) { return c >= '0' && c <= '9'; })) {
    return request.url == word;
  }
  return contains(request.url, word);
}

// The lock is held while the service responds, so requests are served one at a time and the
// service must not call back into this Wiretap from respond(). Only the wait of a stall lets go of
// it.
server::Response Wiretap::pass(server::Service& service, const server::Request& request) {
  std::unique_lock lock(mutex_);
  if (request.method == "GATEWAY") gatewaySilent_ = false;
  // Where several faults name the request, the one added first wins.
  const auto found = std::ranges::find_if(faults_, [&](const Fault& fault) { return isNamedBy(request, fault.path); });
  if (found == faults_.end()) {
    server::Response response = service.respond(request);
    record(request, response);
    return response;
  }

  // A copy, because the erase ends the life of the element, and other threads can change the list
  // during a stall.
  const Fault fault = *found;
  if (!fault.lasts) faults_.erase(found);
  server::Response spoilt = fault.response;
  // What the service did not know or failed on counts as much as when its answer is kept.
  if (fault.served) spoilt.trouble = service.respond(request).trouble;
  // Logged before any stall, so that the exchange can be seen while its request still hangs.
  record(request, spoilt, &fault);
  // The sea's gateway serves a connection by turns: a package that stalls is left unanswered, and the next is read.
  if (fault.stalls && request.method == "GATEWAY") {
    gatewaySilent_ = true;
    ++silences_;
    return {.status = 0, .contentType = server::kGatewaySilence};
  }
  if (fault.stalls) {
    stalled_.push_back(request.url);
    // The round is captured by value under the lock. A request that stalls in round 3 wakes when
    // endStalls() makes it 4; one that stalls after that holds 4 and waits for the next call. A
    // spurious wake changes no round and goes back to waiting.
    stallsEnded_.wait(lock, [this, round = stallRound_] { return stallRound_ != round; });
  }
  return fault.response;
}

// Does not lock: the caller must hold mutex_.
void Wiretap::record(const server::Request& request, const server::Response& response, const Fault* fault) {
  const bool isFile =
      !response.contentType.starts_with("application/json") && !response.contentType.starts_with("text/");
  // A journal goes before the body, even for a file; a file without one is logged as empty.
  const std::string& shown = !response.journal.empty() ? response.journal : isFile ? kNothing : response.body;
  // The values follow the order of Exchange's fields. A spoilt answer always gets some text for
  // its fault, so an empty one means that the service's own answer went out.
  exchanges_.push_back({request, response.dropped ? 0 : response.status, shown,
                        !fault                 ? ""
                        : fault->place.empty() ? "an answer"
                                               : fault->place,
                        fault && fault->served});
  if (!response.trouble.empty()) trouble_.push_back(response.trouble);
}

void Wiretap::addFault(Fault fault) {
  const std::lock_guard lock(mutex_);
  faults_.push_back(std::move(fault));
}

std::vector<std::string> Wiretap::clearFaults() {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  for (const Fault& fault : std::exchange(faults_, {})) paths.push_back(fault.path);
  return paths;
}

std::vector<Fault> Wiretap::untakenFaults() const {
  const std::lock_guard lock(mutex_);
  std::vector<Fault> untaken;
  std::ranges::copy_if(faults_, std::back_inserter(untaken), [](const Fault& fault) { return !fault.lasts; });
  return untaken;
}

std::vector<std::string> Wiretap::takeStalled() {
  const std::lock_guard lock(mutex_);
  return std::exchange(stalled_, {});
}

// URLs that takeStalled() has not fetched by now are dropped.
void Wiretap::endStalls() {
  const std::lock_guard lock(mutex_);
  ++stallRound_;
  stalled_.clear();
  stallsEnded_.notify_all();
}

// The faults must go first: otherwise a request that came between the two calls could take a
// stalling fault in the new round, with nothing left to wake it.
void Wiretap::close() {
  clearFaults();
  endStalls();
}

int Wiretap::gatewaySilence() const {
  const std::lock_guard lock(mutex_);
  return gatewaySilent_ ? silences_ : 0;
}

size_t Wiretap::exchangeCount() const {
  const std::lock_guard lock(mutex_);
  return exchanges_.size();
}

std::vector<Exchange> Wiretap::exchanges(size_t first) const {
  const std::lock_guard lock(mutex_);
  // A `first` past the end gives an empty list. The copy can be read while more requests are
  // logged.
  return {exchanges_.begin() + static_cast<ptrdiff_t>(std::min(first, exchanges_.size())), exchanges_.end()};
}

std::vector<std::string> Wiretap::takeTrouble() {
  const std::lock_guard lock(mutex_);
  return std::exchange(trouble_, {});
}

std::string Wiretap::toJsonLines() const {
  std::string lines;
  // exchanges() locks and copies, so this method must not lock as well. The names bind to
  // Exchange's fields by position.
  for (const auto& [request, status, answer, fault, served] : exchanges()) {
    // An answer that parses as JSON is nested as such; any other goes in as a string.
    lines += toJson(Value::map({{"method", request.method},
                                {"url", request.url},
                                {"headers", toValue(request.headers)},
                                {"query", toValue(request.query)},
                                {"form", toValue(request.form)},
                                {"status", status},
                                {"answer", parseJson(answer).value_or(answer)}}));
    lines += '\n';
  }
  return lines;
}

}  // namespace tillora::play
