#include "bench/SeaRound.h"

#include <algorithm>
#include <climits>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/Tillora_mobile.h"
#include "game/configs/SeaConfig.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaFishPathFactory.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"
#include "runtime/core/Timer.h"
#include "tools/play/Screen.h"

namespace tillora::bench {
namespace {

constexpr int kTimeFish = SeaGame::kTimeFishId, kStarFish = SeaGame::kStarFishId;
constexpr int kFirstEventFish = 22, kLastEventFish = 25;
// The schools at their cap, with one time, one event and one star fish.
constexpr int kCapped = SeaGame::kFishCap + 3;
// Far more than a round's shots take from a fish; only an instant kill still ends it.
constexpr int32_t kToughHp = INT32_MAX / 2;
constexpr int kPatience = 60;  // Seconds for the schools to reach their cap.

bool isEventFish(const SeaFish& fish) { return fish.id() >= kFirstEventFish && fish.id() <= kLastEventFish; }

}  // namespace

SeaRound::SeaRound(BenchGame& bench) : bench_(bench) {
  bench_.play("include common/sea.journey");
  bench_.rig().game().application()->addEventListener(Consts::ENTER_SEAGAME, listener_.get(),
                                                      [this](Event& event) { game_ = event.data.as<SeaGame>(); });
  // The tap leaves the gun's aim on the water, where the five bullets of a shot fan out over the fish.
  bench_.play("tap SeaMainView/startBtn\nsent gateway:105\nuntil \"01:29\" 30000\ntap 640,300");
  if (!game_) throw play::Failure("the round did not start");
  for (int second = 0; std::ssize(game_->fishs()) < SeaGame::kFishCap; ++second) {
    if (second == kPatience) throw play::Failure("the schools did not fill the sea");
    bench_.play("wait 1000");
  }
  hold();
}

void SeaRound::showVolley(int fishFactor, const std::string& shot) {
  constexpr int kMostFrames = 120, kGrowing = 10;
  // Long enough for the special fish to swim in from the edge.
  for (int second = 0; second < 2; ++second) {
    hold(fishFactor);
    bench_.play("wait 1000");
  }
  for (int frame = 0; frame < kMostFrames && bulletsInFlight() < 5; ++frame) {
    hold(fishFactor);
    bench_.play("wait 16.66667", 1);
  }
  for (int frame = 0; frame < kGrowing; ++frame) {
    hold(fishFactor);
    bench_.play("wait 16.66667", 1);
  }
  bench_.play("shot " + shot);
}

void SeaRound::freshKillMode(int fishFactor) {
  while (game_->fullScreenType() != 0) game_->exitFullScreen();
  hold(fishFactor);
  fewestFish_ = INT_MAX;
  mostFish_ = mostBullets_ = outsideKillMode_ = 0;
}

int SeaRound::bulletsInFlight() const { return static_cast<int>(game_->bullets().size()); }

void SeaRound::addFish(int id) {
  game_->createFish(id, make<SeaPath>(SeaFishPathFactory::createPathsNode(3)), SeaConfig::getFishCfg(id));
}

void SeaRound::hold(int fishFactor) {
  SeaGame& sea = *game_;
  // An event fish's instant kill queues its mode behind the kill mode; it is ended as soon as it starts.
  if (sea.fullScreenType() != 0 && sea.fullScreenType() != 1) {
    ++outsideKillMode_;
    while (sea.fullScreenType() != 0) sea.exitFullScreen();
  }
  if (sea.fullScreenType() == 0) {
    // A gauge one short of full fills at the clock's next second, here and now.
    if (auto* gauge = dynamic_cast<SeaPowerBar*>(play::Screen().find(play::Target({"SeaPowerBar"})))) {
      gauge->setProgress(99);
    }
    sea.onTimeCount();
  }
  // The special fish are kept here, one of each, so their own timers are kept from bringing more.
  for (const Ref<Timer>& timer : {sea.timeFishTimer(), sea.eventFishTimer(), sea.starFishTimer()}) {
    if (timer) timer->stop();
  }
  const auto has = [&sea](auto is) {
    return std::ranges::any_of(sea.fishs(), [&](const auto& fish) { return is(*fish); });
  };
  if (!has([](const SeaFish& fish) { return fish.id() == kTimeFish; })) addFish(kTimeFish);
  if (!has(isEventFish)) addFish(kFirstEventFish + static_cast<int>(sea.fishs().size()) % 4);
  if (!has([](const SeaFish& fish) { return fish.id() == kStarFish; })) addFish(kStarFish);
  for (int tries = 0; std::ssize(sea.fishs()) < fishFactor * kCapped && tries < fishFactor * kCapped; ++tries) {
    addFish(nextSpecial_);
    nextSpecial_ = nextSpecial_ == kLastSpecial ? kFirstSpecial : nextSpecial_ + 1;
  }
  for (const Ref<SeaFish>& fish : sea.fishs()) {
    if (isEventFish(*fish) && !fish->isDie) fish->hp = std::max(fish->hp, kToughHp);
  }
  const int fish = static_cast<int>(sea.fishs().size());
  fewestFish_ = std::min(fewestFish_, fish);
  mostFish_ = std::max(mostFish_, fish);
  mostBullets_ = std::max(mostBullets_, bulletsInFlight());
}

}  // namespace tillora::bench
