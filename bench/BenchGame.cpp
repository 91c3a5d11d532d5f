/*
 * Runs the game in a rig and offers set-up of the service's records, journeys with some or all
 * frames drawn, and the times of those frames. The set-up methods change a player inside a
 * transaction. play and time both go through playDrawn, whose FrameDrawer listens to the loop
 * while the driver plays and stores the time between drawn frames. The constructor sets the
 * offscreen target before anything is drawn.
 */
#include "bench/BenchGame.h"

#include <fmt/core.h>

#include "bench/Clocks.h"
#include "bench/GlTap.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "server/Farm.h"
#include "server/Sea.h"
#include "server/World.h"
#include "tools/play/Screen.h"

namespace tillora::bench {
namespace {

constexpr desktop::PhoneOptions kPhone;

FrameTime readClocks() { return {ownCpu(), processCpu(), wallClock()}; }

// While it lives it draws every so many frames, and takes the time from the end of one to the end of the next.
class FrameDrawer final : public Object {
 public:
  explicit FrameDrawer(int drawEvery) : drawEvery_(drawEvery) {}

  std::vector<FrameTime> times;

 private:
  void init() override { loop().addEventListener(Loop::RENDER, this, &FrameDrawer::onFrame); }

  void onFrame() {
    // With 30, frames 30, 60 and so on are drawn, and the first 29 go by undrawn.
    if (++frames_ % drawEvery_ != 0) return;
    renderStage(kPhone.width, kPhone.height, stage().screenRect());
    // Waits for the driver, so that the clocks read next take in the whole drawing.
    finishFrame();
    const FrameTime start = std::exchange(last_, readClocks());
    // With drawEvery above 1 an entry also spans the frames skipped since the last drawing.
    times.push_back({last_.ownCpu - start.ownCpu, last_.allCpu - start.allCpu, last_.wall - start.wall});
  }

  int drawEvery_;
  int frames_ = 0;
  FrameTime last_ = readClocks();
};

std::vector<FrameTime> playDrawn(play::Driver& driver, std::string_view lines, int drawEvery) {
  // Parsed before the drawer exists, since its first interval starts when it is made.
  const std::vector<play::Step> steps = play::parseJourney(lines, "line", TILLORA_JOURNEYS);
  const auto drawer = make<FrameDrawer>(drawEvery);
  driver.play(steps);
  return drawer->times;
}

}  // namespace

std::vector<double> column(const std::vector<FrameTime>& frames, double FrameTime::*time) {
  std::vector<double> times;
  for (const FrameTime& frame : frames) times.push_back(frame.*time);
  return times;
}

bool isDownload(const play::Exchange& exchange) {
  const std::string& url = exchange.request.url;
  return (contains(url, server::kAssetHost) || contains(url, "/config/")) && !contains(url, "fangChenmi.xml");
}

BenchGame::BenchGame() : rig_(kPhone, desktop::applicationFolder() + "/bench-game") {
  useOffscreenTarget(kPhone.width, kPhone.height);
}

void BenchGame::withVeteran(const std::function<void(const server::Player&)>& action) {
  rig_.service().transact([&](server::World& world) { action(server::Player::byAccount(world, "veteran").value()); });
}

void BenchGame::busyMine() {
  constexpr size_t kPits = 6;
  withVeteran([](const server::Player& veteran) {
    server::World& world = veteran.world();
    // The clone keeps the changes off the farmer's own record. pits shares its contents with mine,
    // so what is pushed or set through it is stored with mine below.
    const Value mine = server::Player::byAccount(world, "farmer").value().record("mine").clone();
    const Value pits = mine["pitlist"];
    Value worker;
    for (const Value& pit : pits.values()) {
      // The last pit in use becomes the pattern for all.
      if (pit["uin"].toInt64() != 0) worker = pit;
    }
    while (pits.size() < kPits) pits.push(worker.clone());
    int id = 0;
    for (const Value& pit : pits.values()) {
      for (const auto& [key, field] : worker.entries()) pit.set(key, field);
      // Set after the copy, which brings the worker's own id and b_t to each pit: six pits end up
      // with ids 1 to 6.
      pit.set("id", ++id).set("b_t", world.now - 600);
    }
    veteran.setRecord("mine", mine);
  });
}

void BenchGame::clearPlot(int place) {
  withVeteran([place](const server::Player& player) {
    server::Farm farm(player);
    farm.plot(place).clear();
    farm.save();
  });
}

void BenchGame::play(std::string_view lines, int drawEvery) { playDrawn(driver_, lines, drawEvery); }

void BenchGame::reachFarm() { play("account veteran\ninclude common/farm.journey\nwait 5000"); }

void BenchGame::ripenCrops(const std::string& account) {
  rig_.service().transact([&](server::World& world) {
    server::Farm farm(server::Player::byAccount(world, account).value());
    for (server::Plot& plot : farm.plots()) {
      if (farm.isGrowing(plot)) farm.beginPhase(plot, server::kRipePhase);
    }
    farm.save();
  });
}

void BenchGame::fillSeaStamina(const std::string& account) {
  rig_.service().transact([&](server::World& world) {
    const server::Player player = server::Player::byAccount(world, account).value();
    const Value sea = player.record("sea");
    // An account whose sea record is no map is left as it is.
    if (sea.isMap()) {
      player.setRecord("sea", sea.clone().set("health", server::sea::maxHealth(sea["level"].toInt())));
    }
  });
}

std::vector<FrameTime> BenchGame::time(std::string_view lines) { return playDrawn(driver_, lines, 1); }

std::string BenchGame::tapAt(const std::string& target) {
  // Looks for the target now, so that the line handed to time holds bare coordinates.
  const play::Screen::Aim aim = play::Screen().aimAt(play::Target({target}));
  if (!aim.point) throw play::Failure(aim.obstacle);
  return fmt::format("tap {},{}\n", aim.point->x, aim.point->y);
}

Point BenchGame::centerOf(const std::string& target) {
  const DisplayObject* object = play::Screen().find(play::Target({target}));
  if (!object) throw play::Failure(target + " does not show");
  // Cut to the screen, so the middle is that of the part that shows: for x from -100 to 300 it is
  // 150, not 100.
  return object->getBounds(nullptr).intersection(stage().screenRect()).center();
}

}  // namespace tillora::bench
