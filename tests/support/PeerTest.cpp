/*
 * One Peer answers for all the hosts through a plain and a TLS listener, and connectRun() points
 * the run's settings and network routes at them. The peer outlives restart() with its scripts,
 * record and ports, but settings and routes have to be set again for each run. Requests are served
 * away from the test's thread, so scripts, stalls and the record share one mutex.
 */
#include "tests/support/PeerTest.h"

#include <condition_variable>
#include <mutex>

#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Network.h"
#include "server/Listener.h"
#include "server/Secrets.h"

namespace tillora {
namespace {

const std::string kDomain = "tillora.test";

}  // namespace

struct PeerTest::Peer {
  using Responder = std::function<server::Response(const server::Request&)>;

  explicit Peer(const std::string& folder) : secrets(folder, kDomain) {}

  server::Response serve(const server::Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before any stall, so received() also shows a request that is still held back.
    requests.push_back(request);
    if (std::ranges::any_of(stalledParts, [&](const std::string& part) { return contains(request.url, part); })) {
      ++stalledCount;
      // The wait gives up the mutex, so the test can go on scripting. The scripts are searched
      // only afterwards, and an answer added during the stall therefore applies to the held
      // request.
      released.wait(lock, [this] { return stalledParts.empty(); });
    }
    for (const auto& [part, respond] : scripts) {
      // The responder runs with the mutex held, so a body given to answerWith() must not call back
      // into the fixture's scripting methods: the mutex is not recursive.
      if (contains(request.url, part)) return respond(request);
    }
    return {.body = "{}"};
  }

  void script(const std::string& part, const server::Response& response) {
    script(part, [response](const server::Request&) { return response; });
  }

  void script(const std::string& part, Responder response) {
    const std::lock_guard lock(mutex);
    // The search starts at the front. After answers for "cgi" and then "cgi_fish", a request for
    // cgi_fish_list gets the second and one for cgi_farm the first.
    scripts.emplace_front(part, response);
  }

  std::mutex mutex;
  std::condition_variable released;
  std::deque<std::pair<std::string, Responder>> scripts;
  std::vector<std::string> stalledParts;
  int stalledCount = 0;
  std::vector<server::Request> requests;

  // The order of members matters: secure reads the certificate paths from secrets, and the
  // listeners come last, so that what serve() uses is built before them and destroyed after them.
  server::Secrets secrets;
  server::Listener plain{{}, std::bind_front(&Peer::serve, this)};
  server::Listener secure{{.certificateFile = secrets.certificateFile(), .keyFile = secrets.certificateKeyFile()},
                          std::bind_front(&Peer::serve, this)};
};

PeerTest::PeerTest() : peer_(std::make_unique<Peer>(storageFolder_)) { connectRun(); }

PeerTest::~PeerTest() {
  // Held requests must be let go first, or settling would leave them waiting. The loop belongs to
  // the base's run and outlives this part of the fixture, so it must also forget the callback that
  // captures this.
  release();
  loop().settle();
  loop().setStalledCount(nullptr);
}

void PeerTest::answer(const std::string& part, const std::string& body, int status) {
  peer_->script(part, {.status = status, .body = body});
}

void PeerTest::answerWith(const std::string& part, std::function<std::string(const server::Request&)> body) {
  peer_->script(part, [body](const server::Request& request) { return server::Response{.body = body(request)}; });
}

void PeerTest::drop(const std::string& part) { peer_->script(part, {.dropped = true}); }

void PeerTest::stall(const std::string& part) {
  const std::lock_guard lock(peer_->mutex);
  peer_->stalledParts.push_back(part);
}

void PeerTest::release() {
  const std::lock_guard lock(peer_->mutex);
  peer_->stalledParts.clear();
  peer_->stalledCount = 0;
  peer_->released.notify_all();
}

std::vector<server::Request> PeerTest::received(const std::string& part) {
  // Settled before the mutex is taken, since serve() needs the mutex to record and answer what is
  // still on its way.
  loop().settle();
  const std::lock_guard lock(peer_->mutex);
  std::vector<server::Request> found = peer_->requests;
  std::erase_if(found, [&](const server::Request& request) { return !contains(request.url, part); });
  return found;
}

void PeerTest::restart() {
  RuntimeTest::restart();
  connectRun();
}

void PeerTest::connectRun() {
  for (const std::string role : {"main", "second", "gift", "feed", "launch", "asset", "crop_art", "card_art", "avatar1",
                                 "avatar2", "avatar3", "avatar4", "report", "test_cgi", "test_launch", "test_asset"}) {
    // Underscores are not for host names: crop_art keeps its name in the setting, but its host is
    // crop-art.tillora.test.
    setSetting("hosts." + role, replaceAll(role, "_", "-") + "." + kDomain);
  }
  setSetting("request.signing_text", kSigningText);
  setSetting("request.referer", "https://www." + kDomain + "/app/353");
  setSetting("request.probe_page", "https://www." + kDomain + "/probe");
  // The standard ports lead to whatever ports the listeners have, and the peer's own certificate
  // serves as the authority, so that https connections to it verify.
  networkOptions() = {
      .routes = {{".test", 80, "127.0.0.1", peer_->plain.port()}, {".test", 443, "127.0.0.1", peer_->secure.port()}},
      .caFile = peer_->secrets.certificateFile()};
  // Tells the loop how many requests are held back on purpose, so that it need not wait for their
  // answers.
  loop().setStalledCount([this] {
    const std::lock_guard lock(peer_->mutex);
    return peer_->stalledCount;
  });
}

}  // namespace tillora
