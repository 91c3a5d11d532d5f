// tillora-bench-window [PROFILE]: plays as `tillora` does, in a real window on the real clock, watches itself, and
// prints a line of JSON. The profile must be signed in. Without one, it shows an empty window.
#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "bench/Clocks.h"
#include "bench/GlTap.h"
#include "desktop/DesktopExtension.h"
#include "desktop/Phone.h"
#include "desktop/Profile.h"
#include "game/app/Tillora_mobile.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Window.h"
#include "runtime/display/Stage.h"
#include "server/Service.h"
#include "tools/play/Screen.h"

namespace tillora::bench {
namespace {

constexpr double kGlance = 200, kRest = 2000, kWatch = 5000, kPatience = 60'000;
constexpr double kPress = 50;

// Each is followed for its rest. The worst frame after it counts towards `window`; closing counts towards none. A
// tap with `memory` reads under that name the peak memory since the reading before, once its rest is over; one with
// `pace` the frames a second of the rest's last seconds.
struct Tap {
  const char* target;
  const char* window = nullptr;
  double rest = kRest;
  const char* memory = nullptr;
  const char* pace = nullptr;
};
constexpr double kTrip = 9000;     // Into the mine or out of it, with its cover and fixed waits.
constexpr double kRound = 15'000;  // Into a sea round, past its countdown, with fish and shots.
constexpr Tap kTaps[] = {
    {"uitools.buttons.view.ShopIcon", "shop"},
    {"ShopBmdClass", "shop"},
    {"ShopView/CloseBtn"},
    {"uitools.buttons.view.DepotIcon", "warehouse"},
    {"CloseBtn"},
    {"plot3", "bag"},
    {"黄土地", "bag"},
    {"bag/mainTab"},
    {"uitools.buttons.view.FamilyIcon", "family home"},
    {"btnMainClose"},
    {"uitools.buttons.view.UIToolsMenuIcon"},
    {"SkyWheelIcon", "wheel"},
    {"panel_closeBtn", nullptr, kRest, "windowsMegabytes"},
    {"seaEnter", "sea hub"},
    {"okBtn", "sea hub"},
    {"SeaMainView/startBtn", nullptr, kRound, nullptr, "seaFramesPerSecond"},
    {"PauseBtn", nullptr, kRest, "seaMegabytes"},
    {"PauseUI/exitBtn", nullptr, kTrip},
    {"SeaMainView/closeBtn"},
    {"mineEntrance", nullptr, kTrip},
    {"myWorkerPanel", "mine's roster"},
    {"myWorkerPanel/closeBtn"},
    {"warehouse", "mine's warehouse"},
    {"NewWareHousePanel/closeBtn"},
    {"EquipBt", "equipment screen"},
    {"MinerEquipView/closeBt", nullptr, kRest, "mineMegabytes"},
    {"mineView/backBtn", nullptr, kTrip, "laterMegabytes"},
};

// The number after `key` in a file under /proc.
double procNumber(const std::string& path, std::string_view key) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(key)) return std::strtod(line.c_str() + key.size(), nullptr);
  }
  throw std::runtime_error(fmt::format("{} has no {}", path, key));
}

double peakMegabytes() { return procNumber("/proc/self/status", "VmHWM:") * 1024 / 1e6; }

// The peak since the last reading: the kernel's high-water mark starts again from what is resident now.
double peakMegabytesSinceLast() {
  const double peak = peakMegabytes();
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

// The CPU time of the threads in which Mesa's software driver draws.
double rasteriserCpu() {
  constexpr int kUserTicks = 13, kSystemTicks = 14;
  double ticks = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string line;
    std::getline(std::ifstream(task.path() / "stat"), line);
    if (!contains(line, "(llvmpipe-")) continue;
    const std::vector<std::string> fields = split(line, " ");
    ticks += parseNumber(fields.at(kUserTicks)) + parseNumber(fields.at(kSystemTicks));
  }
  return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

bool shows(const std::string& name) { return play::Screen().find(play::Target({name})); }

class Watcher final : public Object {
 public:
  const Value figures = Value::map();
  std::string failure;  // Why it stopped early.

 private:
  struct Reading {
    double wall = wallClock();
    double own = ownCpu();
    double all = processCpu();
    int frames = 0;
  };

  void init() override {
    loop().addEventListener(Loop::RENDER, this, &Watcher::onFrame);
    awaitFarm();
  }

  void onFrame() {
    ++frames_;
    const double start = std::exchange(frameStart_, ownCpu());
    worstFrame_ = std::max(worstFrame_, frameStart_ - start);
  }

  void awaitFarm() {
    if (shows("backgroundLayer") && !shows("loginScene")) {
      const double driverOnThisThread = threadCpu() - ownCpu();
      figures.set("launchSeconds", (processCpu() - rasteriserCpu() - driverOnThisThread) / 1000);
      watch(&Watcher::onFarmWatched);
    } else if (loop().now() > kPatience) {
      loop().quit();
    } else {
      setTimeout(this, kGlance, &Watcher::awaitFarm);
    }
  }

  // Lets things come to rest, takes a reading, and calls `done` some seconds later.
  void watch(void (Watcher::*done)()) {
    setTimeout(this, kRest, [this] { start_ = {.frames = frames_}; });
    setTimeout(this, kRest + kWatch, done);
  }

  double perSecond(double amount) const { return amount * 1000 / (wallClock() - start_.wall); }
  double percent(double cpu) const { return perSecond(cpu) / 10; }

  void onFarmWatched() {
    figures.set("frameRate", loop().frameRate());
    figures.set("framesPerSecond", perSecond(frames_ - start_.frames));
    figures.set("ownPercent", percent(ownCpu() - start_.own));
    figures.set("allPercent", percent(processCpu() - start_.all));
    figures.set("peakMegabytes", peakMegabytesSinceLast());
    tap(kTaps);
  }

  void tap(std::span<const Tap> taps) {
    if (taps.empty()) return minimise();
    const std::optional<Point> point = play::Screen().aimAt(play::Target({taps[0].target})).point;
    if (!point) {
      failure =
          fmt::format("{} could not be tapped; on screen: {}", taps[0].target, join(play::Screen().texts(), " | "));
      return loop().quit();
    }
    worstFrame_ = 0;
    frameStart_ = ownCpu();
    stage().pointerDown(*point);
    setTimeout(this, kPress, [point] { stage().pointerUp(*point); });
    if (taps[0].pace) setTimeout(this, taps[0].rest - kWatch, [this] { paceStart_ = {.frames = frames_}; });
    setTimeout(this, taps[0].rest, [this, taps] {
      if (const char* window = taps[0].window) {
        figures.set(window, std::max(worstFrame_, figures[window].isNumber() ? figures[window].toNumber() : 0));
      }
      if (const char* memory = taps[0].memory) figures.set(memory, peakMegabytesSinceLast());
      if (const char* pace = taps[0].pace) {
        figures.set(pace, (frames_ - paceStart_.frames) * 1000 / (wallClock() - paceStart_.wall));
      }
      tap(taps.subspan(1));
    });
  }

  void minimise() {
    // A bare Xvfb has no window manager to minimise the window, so this sends what SDL would.
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimised);
    watch(&Watcher::onMinimisedWatched);
  }

  void onMinimisedWatched() {
    figures.set("minimisedPercent", percent(processCpu() - start_.all));
    loop().quit();
  }

  Reading start_;
  Reading paceStart_;
  int frames_ = 0;
  double frameStart_ = 0;
  double worstFrame_ = 0;
};

Value watchEmptyWindow() {
  const Run run;
  const desktop::PhoneOptions phone;
  stage().setScreenSize(phone.width, phone.height);
  const Window window("Empty");
  setTimeout(&stage(), kRest, [] { loop().quit(); });
  loop().run();
  return Value::map({{"peakMegabytes", peakMegabytes()}});
}

Value watchGame(const std::string& folder) {
  desktop::Profile profile(folder);
  const server::Service service(
      {.stateFolder = profile.serviceFolder(), .applicationFolder = desktop::applicationFolder()});
  const Run run;
  desktop::setUpPhone({}, profile, service.settingsFile())->setAccount("veteran");
  const Window window("Tillora");
  desktop::launchGame();
  const auto watcher = make<Watcher>();
  loop().run();
  if (!watcher->failure.empty()) throw std::runtime_error(watcher->failure);
  if (!watcher->figures["minimisedPercent"].isNumber()) {
    throw std::runtime_error("the farm or a window did not show; on screen: " + join(play::Screen().texts(), " | "));
  }
  return watcher->figures;
}

}  // namespace
}  // namespace tillora::bench

int main(int count, char** arguments) {
  using namespace tillora::bench;
  try {
    const tillora::Value figures = count > 1 ? watchGame(arguments[1]) : watchEmptyWindow();
    fmt::print("{}\n", toJson(figures));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tillora-bench-window: {}\n", error.what());
    return 1;
  }
}
