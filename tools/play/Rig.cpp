#include "tools/play/Rig.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "desktop/DesktopExtension.h"
#include "desktop/Phone.h"
#include "desktop/Profile.h"
#include "game/app/IFarmApplication.h"
#include "game/app/Tillora_mobile.h"
#include "game/mobile/StageInstance.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/net/Http.h"
#include "server/Service.h"

namespace tillora::play {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSeed = 1;

// Only a profile that the rig has made itself is ever deleted.
std::unique_ptr<desktop::Profile> freshProfile(const fs::path& folder) {
  const fs::path mark = folder / "made-by-a-journey";
  if (fs::exists(folder) && !fs::exists(mark)) {
    throw std::runtime_error(folder.string() + " is not a journey's profile; choose another --out");
  }
  fs::remove_all(folder);
  auto profile = std::make_unique<desktop::Profile>(folder);
  std::ofstream{mark};
  return profile;
}

std::string targetOf(const std::string& address) {
  const Url url = Url::parse(address);
  return url.path + "?" + url.query;
}

}  // namespace

Rig::Rig(const desktop::PhoneOptions& phone, std::string folder, bool durableService)
    : phone_(phone), folder_(std::move(folder)), profile_(freshProfile(folder_ + "/profile")) {
  setenv("TZ", "UTC", 1);
  tzset();
  service_ = std::make_unique<server::Service>(server::ServiceOptions{
      .stateFolder = profile_->serviceFolder(),
      .applicationFolder = desktop::applicationFolder(),
      .throwAway = !durableService,
      .diceSeed = kSeed,
      .clock = [this] { return toInt64(wallTime_ / 1000); },
      .intercept = [this](server::Service& service,
                          const server::Request& request) { return wiretap_.pass(service, request); }});
  fs::copy_file(service_->settingsFile(), folder_ + "/profile/settings.toml");
  switchOn();
}

Rig::~Rig() {
  switchOff();
  wiretap_.close();
}

void Rig::switchOn() {
  run_.emplace(RunOptions{.virtualTime = wallTime_.load(), .randomSeed = kSeed});
  setProblemSink([this](Problem problem, std::string_view detail) {
    problems_.push_back((problem == Problem::MissingArt ? "missing art: " : "handler error: ") + std::string(detail));
  });
  loop().addSource(*this);
  loop().setStalledCount([this] { return countStalled(); });
  extension_ = desktop::setUpPhone(phone_, *profile_, folder_ + "/profile/settings.toml");
  extension_->setAccount(account_);
}

void Rig::switchOff() {
  if (!run_) return;
  poll();
  loop().removeSource(*this);
  stalled_.clear();
  silenced_.clear();
  game_ = nullptr;
  extension_ = nullptr;
  run_.reset();
  wiretap_.endStalls();
}

void Rig::setAccount(const std::string& account) {
  account_ = account;
  extension_->setAccount(account);
}

Tillora_mobile& Rig::game() {
  if (!game_) {
    desktop::requireArt();
    game_ = desktop::launchGame();
  }
  return *game_;
}

void Rig::restart(bool cleanly) {
  if (cleanly && !loop().hasQuit()) {
    device().exit();
    loop().settle();
  }
  switchOff();
  switchOn();
}

void Rig::shiftClock(double milliseconds) {
  loop().shiftWallTime(milliseconds);
  // The game counts the server's time on by the loop's clock, which stays where it is.
  if (IFarmApplication* app = StageInstance::app; app && app->startupData()) {
    app->setServerTime(app->serverTime() + milliseconds / 1000);
  }
  poll();
}

// The rig is the loop's first source, so the service has the time before any request moves. A connection that the
// service ends is one that the game must see end before time goes on: the service's thread hands over its last answer
// first and closes after, and once the rig has seen it closed, the game's sockets, polled next, find the end.
void Rig::poll() {
  wallTime_ = loop().wallTime();
  serviceEnding_ = service_->gatewayConnectionsEnding();
}

// The transfers that the wiretap is holding and the game has not given up on. Of several to one address it cannot be
// told which is held until the others have ended, so all of them are suspects.
int Rig::countStalled() {
  const std::vector<Ref<HttpTransfer>> running = runningTransfers();
  for (const std::string& url : wiretap_.takeStalled()) {
    Stalls& stalls = stalled_[targetOf(url)];
    ++stalls.count;
    stalls.suspects = running;
    std::erase_if(stalls.suspects, [&](const auto& transfer) { return targetOf(transfer->url()) != targetOf(url); });
  }
  size_t total = 0;
  for (auto& [target, stalls] : stalled_) {
    std::erase_if(stalls.suspects, [&](const auto& transfer) { return std::ranges::count(running, transfer) == 0; });
    stalls.count = std::min(stalls.count, stalls.suspects.size());
    total += stalls.count;
  }
  return static_cast<int>(total) + countGatewaySilence();
}

// The silence holds only while a socket that waited when it began still waits for the same answer: one that the game
// has closed or that has stopped waiting does not, nor one on which the game has sent anew (after a time-out, or on a
// new connection), and a newer socket waits for an answer that will come. So a package that follows the unanswered one
// holds the clock until the service has answered it, however slow its thread.
int Rig::countGatewaySilence() {
  const int silence = wiretap_.gatewaySilence();
  if (silence != silenceSeen_) {
    silenceSeen_ = silence;
    silenced_.clear();
    for (const Ref<Socket>& socket : openSockets()) {
      if (silence != 0 && socket->awaitingReply()) silenced_.push_back({socket, socket->repliesAwaited()});
    }
  }
  const std::vector<Ref<Socket>> open = openSockets();
  std::erase_if(silenced_, [&](const Silenced& held) {
    const Ref<Socket> socket = held.socket.lock();
    return !socket || !socket->awaitingReply() || socket->repliesAwaited() != held.reply ||
           std::ranges::count(open, socket) == 0;
  });
  return silenced_.empty() ? 0 : 1;
}

void Rig::sortTrouble() {
  for (std::string& trouble : wiretap_.takeTrouble()) {
    const bool aside = !setAsideText_.empty() && contains(trouble, setAsideText_);
    (aside ? setAside_ : problems_).push_back(std::move(trouble));
  }
}

std::vector<std::string> Rig::takeProblems() {
  sortTrouble();
  return std::exchange(problems_, {});
}

void Rig::setAside(std::string text) {
  sortTrouble();
  setAsideText_ = std::move(text);
}

std::vector<std::string> Rig::takeSetAside() {
  sortTrouble();
  return std::exchange(setAside_, {});
}

std::vector<std::string> Rig::filesHoldingTokens() const {
  std::set<std::string> tokens;
  for (const Exchange& exchange : wiretap_.exchanges()) {
    if (contains(exchange.request.url, "/desktop/sign-in")) {
      if (const auto answer = parseJson(exchange.answer)) tokens.insert(answer.value()["token"].textOr());
    }
  }
  tokens.erase("");
  std::vector<std::string> forms;
  for (const std::string& token : tokens) {
    forms.insert(forms.end(), {token, percentEncode(token), base64Encode(token)});
  }

  std::vector<std::string> holders;
  for (const auto& entry : fs::recursive_directory_iterator(folder_ + "/profile")) {
    if (!entry.is_regular_file()) continue;
    const std::string content = (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
    if (std::ranges::any_of(forms, [&](const std::string& form) { return contains(content, form); }))
      holders.push_back(entry.path());
  }
  return holders;
}

void Rig::dropDownloads() {
  switchOff();
  fs::remove_all(fs::path(profile_->storageFolder()) / "Caches" / "version");
}

}  // namespace tillora::play
