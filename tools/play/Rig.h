// The real game and the real local service in one process, without a window, on one virtual clock. Time passes only
// when it is told to, and never while a request is under way.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/net/Socket.h"
#include "tools/play/Wiretap.h"

namespace tillora {
class HttpTransfer;
class Tillora_mobile;
}  // namespace tillora

namespace tillora::desktop {
class DesktopExtension;
class Profile;
}  // namespace tillora::desktop

namespace tillora::play {

class Rig final : private LoopSource {
 public:
  // Noon UTC on Monday, 15 June 2026. The rig puts the process into UTC.
  static constexpr double kStartTime = 1781524800000;

  // Makes a fresh profile and a freshly seeded service in `folder`, and switches the phone on. A durable service keeps
  // its database as the shipped game does, at some cost in speed.
  Rig(const desktop::PhoneOptions& phone, std::string folder, bool durableService = false);
  ~Rig() override;

  const std::string& folder() const { return folder_; }
  server::Service& service() { return *service_; }
  Wiretap& wiretap() { return wiretap_; }
  void setAccount(const std::string& account);

  // Launches the game if it is not running yet.
  Tillora_mobile& game();
  // Ends the run, with or without letting the game know, and begins another on the same profile.
  void restart(bool cleanly);
  // Ends the run for good, so that problems on the way out can be seen.
  void switchOff();

  // Moves the calendar of the phone and of the service.
  void shiftClock(double milliseconds);

  // The handler errors, missing art and troubles of the service since the last call.
  std::vector<std::string> takeProblems();
  // From now on, troubles of the service that contain `text` are set aside instead, until this is called with "".
  void setAside(std::string text);
  // What was set aside since the last call.
  std::vector<std::string> takeSetAside();
  // The files of the profile, the service's among them, that hold an access token that the service has handed out,
  // as it stands, percent-encoded or in base64.
  std::vector<std::string> filesHoldingTokens() const;
  // Once the run is over, deletes the profile's copies of what the game downloaded, its configuration files and its
  // art cache, which the service gives out again at every run. What a run leaves to look into stays: the log, the
  // settings, the stores and the service's state.
  void dropDownloads();

 private:
  struct Stalls {
    size_t count = 0;
    std::vector<Ref<HttpTransfer>> suspects;
  };

  void switchOn();
  void sortTrouble();
  void poll() override;
  int outstanding() const override { return serviceEnding_; }
  int countStalled();
  int countGatewaySilence();

  desktop::PhoneOptions phone_;
  std::string folder_;
  std::string account_ = "farmer";
  std::atomic<double> wallTime_ = kStartTime;
  // The connections that the service's gateway was closing when the rig last looked, before the game's sockets did.
  int serviceEnding_ = 0;
  std::vector<std::string> problems_;
  std::string setAsideText_;
  std::vector<std::string> setAside_;
  Wiretap wiretap_;
  std::unique_ptr<desktop::Profile> profile_;
  std::unique_ptr<server::Service> service_;
  std::optional<Run> run_;
  Ref<desktop::DesktopExtension> extension_;
  Ref<Tillora_mobile> game_;
  std::map<std::string, Stalls> stalled_;
  // The game's sockets that were waiting when the gateway fell silent, with the answer each awaited; the silence holds
  // only while one still waits for that very answer.
  struct Silenced {
    Weak<Socket> socket;
    int64_t reply = 0;
  };
  int silenceSeen_ = 0;
  std::vector<Silenced> silenced_;
};

}  // namespace tillora::play
