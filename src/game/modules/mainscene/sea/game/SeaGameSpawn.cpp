// The fish: schools of normal fish on their timer, one time fish and one event fish at a time, at most two star fish,
// the cap, and what the removal of a fish sets off.
#include <algorithm>

#include "game/app/Consts.h"
#include "game/configs/SeaConfig.h"
#include "game/debug/Debugger.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaFishPathFactory.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

// rearmSpecialFish arms the star fish only while the model's todayStar is below this.
constexpr int kMinStarToday = 20;
constexpr double kTick = 1000;

// The list must not be empty, since size() - 1 would wrap; callers check first. The cap covers a
// draw of exactly 1: in a list of four, 0.99 gives index 3 and 1 would give 4, which is cut to 3.
template <class T>
const T& pick(const std::vector<T>& list) {
  return list[std::min(list.size() - 1, static_cast<size_t>(randomNumber() * list.size()))];
}

Ref<SeaPath> newPath(int onSide = 0) {
  return make<SeaPath>(SeaFishPathFactory::createPathsNode(toInt(2 + randomNumber() * 2), onSide));
}

// While such a full-screen effect runs, event and star fish wait kEffectTime longer.
bool statusMode(int type) { return type >= 6 && type <= 8; }

}  // namespace

// Yields milliseconds: bounds of 5000 and 9000 with a draw of 0.5 give 7000.
int SeaGame::drawDelay(const Value& entry) const {
  const double low = entry["minRefTick"].toNumber();
  const double high = entry["maxRefTick"].toNumber();
  return toInt(low + randomNumber() * (high - low));
}

// A special fish comes at the last of its one-second ticks; there is always at least one, whatever the delay.
Ref<Timer> SeaGame::armSpecialTimer(int delay, void (SeaGame::*onDue)()) {
  // Integer division drops the part second: 7900 gives 7 ticks, and 400 gives 0, raised to 1.
  auto timer = make<Timer>(this, kTick, std::max(1, delay / 1000));
  timer->addEventListener(Timer::TIMER_COMPLETE, this, onDue);
  timer->start();
  return timer;
}

bool SeaGame::hasLiving(int id) const {
  return std::ranges::any_of(fishs_, [id](const Ref<SeaFish>& fish) { return fish->id() == id; });
}

// Timers that have stopped are swept out whenever a new delay is added, which keeps the list from
// growing through a long game.
void SeaGame::later(double milliseconds, Callback<> action) {
  std::erase_if(delays_, [](const Ref<Timer>& delay) { return !delay->running(); });
  delays_.push_back(setTimeout(this, milliseconds, std::move(action)));
}

// Normal fish.

void SeaGame::makeNormalFish() {
  const Ref<SeaModel> model = model_.lock();
  if (!gaming_ || !model) return;
  // Only species open at the present sea level enter the draw. Both schools are drawn from the
  // same pool, so they can be of one species.
  std::vector<Value> pool;
  for (const Value& record : model->nomalFishs) {
    if (record.isMap() && record["minSeaLevel"].toNumber() <= model->seaLevel) pool.push_back(record);
  }
  if (pool.empty()) return;
  const Value first = pick(pool);
  const Value second = pick(pool);
  // The fraction is cut off, so limits of 3 and 6 give 3 to 5 for draws below 1.
  const auto schoolSize = [](const Value& record) {
    const double low = record["minNum"].toNumber();
    return toInt(low + randomNumber() * (record["maxNum"].toNumber() - low));
  };
  const int firstSize = schoolSize(first);
  spawnSchool(first, newPath(-1), firstSize);
  // The first school's size picks the second one's side: 4 fish give -1 again, 5 give 1.
  spawnSchool(second, newPath(firstSize % 2 == 0 ? -1 : 1), schoolSize(second));
}

void SeaGame::spawnSchool(const Value& record, const Ref<SeaPath>& path, int size) {
  const int id = record["id"].toInt();
  const double low = record["minOffset"].toNumber();
  const double high = record["maxOffset"].toNumber();
  for (int member = 0; member < size; ++member) {
    // Offsets count tenths of a second: limits of 2 and 6 with a draw of 0.5 wait 400 ms. The fish
    // is made only when the wait ends, so createFish tests pause and cap at that moment, and a
    // member refused then is not tried again.
    later((low + randomNumber() * (high - low)) * 100, [this, id, path, record] { createFish(id, path, record); });
  }
}

// Time fish.

void SeaGame::createTimeFish() {
  const Value record = SeaConfig::getFishCfg(kTimeFishId);
  if (!gaming_ || timeFishCount_ != 0 || !record.isMap()) return;
  const Value extension = record["extension"];
  if (extension.size() == 0) return;
  // The index grows with each removed time fish and stops at the last entry: with three entries,
  // index 5 reads entry 2.
  const Value entry = extension[std::min<int>(timeFishIndex_, static_cast<int>(extension.size()) - 1)];
  const int delay = drawDelay(entry);
  if (!timeFishTimer_) timeFishTimer_ = armSpecialTimer(delay, &SeaGame::onTimeFishDue);
}

// The timer is cleared first because createTimeFish arms a new one only when none is held. A
// refused fish, for instance during a pause, is tried again after a freshly drawn delay.
void SeaGame::onTimeFishDue() {
  clearTimer(timeFishTimer_);
  if (createFish(kTimeFishId, newPath(), SeaConfig::getFishCfg(kTimeFishId))) {
    timeFishCount_ = 1;
  } else {
    createTimeFish();
  }
}

// Event fish.

void SeaGame::createEventFish() {
  if (!gaming_ || eventFishCount_ != 0 || SeaConfig::evtFishs.empty()) return;
  // Remembered so that onEventFishDue knows which fish to make when the timer ends.
  eventRecord_ = pick(SeaConfig::evtFishs);
  int delay = drawDelay(eventRecord_["extension"][0]);
  if (statusMode(fullScreenType_)) delay += kEffectTime;
  if (!eventFishTimer_) eventFishTimer_ = armSpecialTimer(delay, &SeaGame::onEventFishDue);
}

void SeaGame::onEventFishDue() {
  clearTimer(eventFishTimer_);
  if (eventRecord_.isMap() && createFish(eventRecord_["id"].toInt(), newPath(), eventRecord_)) {
    eventFishCount_ = 1;
  } else {
    createEventFish();
  }
}

// Star fish.

void SeaGame::createStarFish() {
  const Value record = SeaConfig::getFishCfg(kStarFishId);
  // starFishIndex_ advances only when a star fish is removed, so indices 0 and 1 allow two. Unlike
  // the time fish, a missing entry is not replaced by the last one: a single entry allows one star
  // fish.
  if (!gaming_ || starFishIndex_ > 1 || !record.isMap() || std::ssize(record["extension"]) <= starFishIndex_) return;
  int delay = drawDelay(record["extension"][starFishIndex_]);
  if (statusMode(fullScreenType_)) delay += kEffectTime;
  if (!starFishTimer_) starFishTimer_ = armSpecialTimer(delay, &SeaGame::onStarFishDue);
}

void SeaGame::onStarFishDue() {
  clearTimer(starFishTimer_);
  if (!createFish(kStarFishId, newPath(), SeaConfig::getFishCfg(kStarFishId))) createStarFish();
}

// A special fish removed while the game stood still has set nothing off: it is armed again when play goes on.
void SeaGame::rearmSpecialFish() {
  const Ref<SeaModel> model = model_.lock();
  if (!model) return;
  // The count is reset before arming, since createTimeFish does nothing while it is not 0. The
  // event fish below follows the same pattern.
  if (!timeFishTimer_ && !hasLiving(kTimeFishId)) {
    timeFishCount_ = 0;
    createTimeFish();
  }
  const bool eventAlive = std::ranges::any_of(fishs_, [](const Ref<SeaFish>& fish) { return fish->type >= 6; });
  if (!eventFishTimer_ && !eventAlive) {
    eventFishCount_ = 0;
    createEventFish();
  }
  if (!starFishTimer_ && !hasLiving(kStarFishId) && model->todayStar < kMinStarToday) createStarFish();
}

// Making a fish.

Ref<SeaFish> SeaGame::createFish(int id, const Ref<SeaPath>& path, const Value& record) {
  const Ref<SeaModel> model = model_.lock();
  // A null result means that no fish was made and nothing was counted; the special fish's timer
  // handlers answer it by arming again. Full-screen type 8 holds back every fish.
  if (!gaming_ || paused_ || fullScreenType_ == 8 || !model || !fishLayer_) return nullptr;
  // Ids from kTimeFishId up may pass the cap, though they still count towards it for the others.
  if (id < kTimeFishId && std::ssize(fishs_) >= kFishCap) return nullptr;
  const Value level = SeaConfig::getSeaPoolCfg(static_cast<int>(model->seaLevel));
  if (!path || path->points.size() < 2 || !level.isMap() || !record.isMap()) {
    Debugger::log("海洋鱼缺少路径或配置", id, LogType::WARNING);
    return nullptr;
  }
  Ref<SeaFish> fish;
  // An id that the constructor rejects becomes a logged refusal instead of an exception escaping
  // from a timer.
  try {
    fish = make<SeaFish>(id, effectLayer_);
  } catch (const std::invalid_argument& error) {
    Debugger::log("海洋鱼无法创建", id, std::string(error.what()), LogType::WARNING);
    return nullptr;
  }
  double low = record["minValue"].toNumber();
  double high = record["maxValue"].toNumber();
  // A time fish takes its value range from the entry that also gave its delay, because the index
  // moves on only at removal.
  if (id == kTimeFishId) {
    const Value extension = record["extension"];
    const Value entry = extension[std::min<int>(timeFishIndex_, static_cast<int>(extension.size()) - 1)];
    low = entry["minValue"].toNumber();
    high = entry["maxValue"].toNumber();
  }
  // Uses the sum of the limits, not their mean: 10 and 20 with a level score of 500 give 30 * 1.5
  // = 45.
  fish->score = toUint((high + low) * (1 + level["score"].toNumber() * 0.001));
  const double r = low + randomNumber() * (high - low);
  // The factors cancel out, leaving the whole part of the draw times the level's fishHp: 15.7 and
  // 20 give 1.5 * 2 * 100 = 300.
  fish->hp = toInt(toInt(r) * 0.1 * (toInt(level["fishHp"].toNumber()) * 0.1) * 100);
  // Counted when the fish appears, whether or not it is later killed.
  model->totalScore += fish->score;
  fish->dotHurtLevel = toInt(model->baseAttack() * 0.5);
  fish->fishDieCallback = weak(this, &SeaGame::onFishKilled);
  fish->speed = (record["moveSpeed"].toNumber() + randomNumber() * 4) * scale_;
  fishs_.push_back(fish);

  const double half = StageInstance::width / 2;
  const double w = fish->textureWidth;
  // Pushes both ends outwards by the fish's width. On a screen 960 wide with a fish 100 wide, a
  // start at 0 becomes -100 and an end at 960 becomes 1160. The shift is written into the path
  // that a school shares, so it must come before the copy into the fish.
  Point& first = path->points.front();
  first.x += first.x < half ? -w : 2 * w;
  Point& last = path->points.back();
  last.x += last.x < half ? -2 * w : 2 * w;
  fish->paths = path->points;
  fish->setPosition(fish->paths.front());
  fishLayer_->addChild(fish);
  fish->moveFishByPath();
  return fish;
}

// A kill that ends once the game has been left scores nothing: the HUD is gone by then.
void SeaGame::onFishKilled(const Ref<SeaFish>& fish) {
  if (exited_ || destroyed_) return;
  fishDieByActtack(fish);
}

void SeaGame::onRemoveSeaFish(Event& event) { removeFish(event.data.toInt()); }

void SeaGame::removeFish(int onlyID) {
  const auto found =
      std::ranges::find_if(fishs_, [onlyID](const Ref<SeaFish>& fish) { return fish->onlyID == onlyID; });
  if (found == fishs_.end()) return;
  const Ref<SeaFish> fish = *found;
  // Taken off the list before a successor is made, so the cap no longer counts it; a second call
  // with the same id finds nothing. The local reference keeps the fish usable down to dispose().
  fishs_.erase(found);
  if (fish->id() == kTimeFishId) {
    // The count must drop and the index advance before createTimeFish, which refuses while a time
    // fish is counted and reads the index for its delay.
    timeFishCount_ = std::max(0, timeFishCount_ - 1);
    ++timeFishIndex_;
    createTimeFish();
  } else if (fish->id() == kStarFishId) {
    ++starFishIndex_;
    createStarFish();
  } else if (fish->type >= 6 && fish->type <= 9) {
    eventFishCount_ = std::max(0, eventFishCount_ - 1);
    createEventFish();
  } else {
    // Removing any other fish calls for two new schools; the cap in createFish limits what comes
    // of them.
    makeNormalFish();
  }
  if (markedFishId_ == onlyID) onMarkedFishGone();
  fish->removeFromParent();
  fish->dispose();
}

}  // namespace tillora
