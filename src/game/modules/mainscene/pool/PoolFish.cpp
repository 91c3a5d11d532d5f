/*
 * Turns a server record into a fish and derives its stage from the planting time, so no level is
 * stored that could go stale. Both ways of importing end in importGrowth, which sets the planting
 * time before anything that asks for the level. A fish of an unlisted kind stays at level 0.
 */
#include "game/modules/mainscene/pool/PoolFish.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/configs/DataZH.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr double kOwnersShare = 0.6;

}  // namespace

PoolFish::PoolFish(const Value& source) {
  if (!source.isNone()) importObject(source);
}

void PoolFish::importObject(const Value& source) {
  id = source["i"].toInt();
  type = source["fid"].toInt();
  poolSize = config() ? config()->getPoolSize() : 0;
  thief.clear();
  if (source["s"].isList()) {
    for (const Value& visitor : source["s"].values()) thief.push_back(visitor.toText());
  }
  importGrowth(source);
}

void PoolFish::refreshStatus(const Value& status) {
  if (!status["code"].looseEquals(0)) importGrowth(status);
}

void PoolFish::importGrowth(const Value& source) {
  left = source["l"].toInt();
  output = source["o"].toInt();
  plantTime = static_cast<double>(source["p"].toInt64());
  calcNextStepTime();
  // The server counts fed stages from one: an `f` of 2 means fed in this stage while level() is 1.
  fertilize = !canHarvest() && source["f"].toInt() == level() + 1;
}

void PoolFish::calcNextStepTime() {
  const std::vector<int> ends = config() ? config()->getCycles() : std::vector<int>();
  if (ends.empty()) return;
  const bool growing = !canHarvest() && level() < std::ssize(ends);
  // The ends are offsets from planting. With ends of 60, 150 and 300, a level 1 fish planted at
  // 1000 changes next at 1150.
  nextStepTime = growing ? plantTime + ends[level()] : kInfinity;
}

Ref<FishConfig> PoolFish::config() const { return DataZH::getFishConfigById(type); }

int PoolFish::level() const { return config() ? config()->calcFishLevel(plantTime) : 0; }

bool PoolFish::canHarvest() const { return level() >= Consts::FISH_MAX_LEVEL; }

FishConfig::LevelTime PoolFish::leftTime() const {
  return config() ? config()->remainTimeThisLevel(plantTime) : FishConfig::LevelTime();
}

int PoolFish::min() const { return toInt(output * kOwnersShare); }

bool PoolFish::hasThief(const std::string& uId) const {
  return std::ranges::any_of(thief, [&](const std::string& entry) { return parseNumber(entry) == parseNumber(uId); });
}

}  // namespace tillora
