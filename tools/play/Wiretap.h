// Stands between the game and the service: it logs every request and can spoil chosen answers. The service's threads
// call pass(); the rest is for the driver's.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Service.h"

namespace tillora::play {

struct Exchange {
  server::Request request;
  int status = 0;  // 0: stalled or dropped.
  // Empty for a file.
  std::string answer;
  // The journey line whose answer took the place of the service's, and whether the service served the request.
  std::string fault;
  bool served = false;
};

// Whether a request is one that the first word of `sent`, `unsent` or `answer` names. A word `name=value`, with an "="
// and no "/" or "?" before it, is a field of the request's query or form; `gateway:N`, with a number N, is the
// gateway's command N; any other word is a part of its URL.
bool isNamedBy(const server::Request& request, std::string_view word);
// Whether the request's field `name` has that value, read as fieldOf() reads it; false for a word without an "=".
bool hasField(const server::Request& request, std::string_view word);
// The value of the field of that name, from the query or else the form.
std::optional<std::string> fieldOf(const server::Request& request, std::string_view name);

// Takes the place of the next answer to a request that `path` names, as isNamedBy() reads it. The service never sees
// that request, unless it is `served`: then the service does what it asks, and only its answer is lost; what the
// service did not know or failed on is reported all the same.
struct Fault {
  std::string path;
  server::Response response;
  bool stalls = false;
  bool served = false;
  // It goes on spoiling such answers until the faults are cleared.
  bool lasts = false;
  // The journey line that set it, for a message.
  std::string place;
};

class Wiretap {
 public:
  server::Response pass(server::Service& service, const server::Request& request);

  void addFault(Fault fault);
  // Answers the paths of those that have not been used up.
  std::vector<std::string> clearFaults();
  // Those that no request has taken yet, lasting ones left out.
  std::vector<Fault> untakenFaults() const;
  // The URLs of the requests that began to stall since the last call.
  std::vector<std::string> takeStalled();
  // Cuts the connections that are stalling.
  void endStalls();
  // The same, and nothing stalls from now on, so that the service can stop.
  void close();

  // While the gateway's last package is left unanswered on purpose, the number of that silence, counting from 1;
  // 0 once another package has come.
  int gatewaySilence() const;

  size_t exchangeCount() const;
  std::vector<Exchange> exchanges(size_t first = 0) const;
  // What the service did not know or failed on, since the last call.
  std::vector<std::string> takeTrouble();
  // A line of JSON for each request.
  std::string toJsonLines() const;

 private:
  void record(const server::Request& request, const server::Response& response, const Fault* fault = nullptr);

  mutable std::mutex mutex_;
  std::condition_variable stallsEnded_;
  int stallRound_ = 0;
  std::vector<Fault> faults_;
  std::vector<std::string> stalled_;
  std::vector<Exchange> exchanges_;
  std::vector<std::string> trouble_;
  bool gatewaySilent_ = false;
  int silences_ = 0;
};

}  // namespace tillora::play
