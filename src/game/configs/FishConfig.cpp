#include "game/configs/FishConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/configs/Growth.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"

namespace tillora {

IFarmApplication* FishConfig::app = nullptr;

namespace {

const ResetEachRun kReset(FishConfig::app);

constexpr std::string_view kStageNames[] = {"鱼苗期", "幼鱼期", "成熟期"};

double secondsSince(double plantTime) {
  return (FishConfig::app ? static_cast<double>(FishConfig::app->serverTime()) : 0) - plantTime;
}

// The index of the first end that lies ahead, or their number.
int stageAt(const std::vector<int>& ends, double elapsed) {
  return static_cast<int>(std::ranges::find_if(ends, [elapsed](int end) { return end > elapsed; }) - ends.begin());
}

}  // namespace

std::optional<FishStatusInfo> FishConfig::getFishStatusInfo(const StockedFish& fish) {
  const auto kind = DataZH::getFishConfigById(fish.type);
  if (!kind) return std::nullopt;

  const int level = kind->calcFishLevel(fish.plantTime);
  const LevelTime stage = kind->remainTimeThisLevel(fish.plantTime);
  const int left = toInt(stage.left);
  const int total = toInt(stage.total);
  const int shown = level == Consts::FISH_MAX_LEVEL ? 0 : left;

  FishStatusInfo info;
  info.name = kind->getName();
  info.desc = fmt::format("( {} )  ", kStageNames[std::min<size_t>(level, std::size(kStageNames) - 1)]);
  info.timeText = info.desc + growth::clockText(shown / 3600, shown % 3600 / 60);
  if (info.timeText == growth::kRipeText) {
    info.percent = 1;
  } else {
    info.percent = total == 0 ? kNaN : 1 - static_cast<double>(left) / total;
  }
  if (level < std::ssize(kind->getCycles())) info.leftAllTime = kind->getGrowAllTime() - secondsSince(fish.plantTime);
  return info;
}

int FishConfig::calcFishLevel(double plantTime) const {
  return stageAt(getCycles(), std::max(secondsSince(plantTime), 0.0));
}

FishConfig::LevelTime FishConfig::remainTimeThisLevel(double plantTime) const {
  const double elapsed = secondsSince(plantTime - growth::kHeadStart);
  const auto ends = getCycles();
  const int stage = stageAt(ends, elapsed);
  if (stage == std::ssize(ends)) return {};
  const double begin = stage == 0 ? 0 : ends[stage - 1];
  return {ends[stage] - elapsed, ends[stage] - begin};
}

std::string FishConfig::getSeedURL() const { return growth::pictureUrl(record_, "s"); }

std::string FishConfig::getFishURL() const { return growth::pictureUrl(record_, "m"); }

std::vector<int> FishConfig::getCycles() const {
  std::vector<int> ends;
  for (const std::string& end : growth::commaList(record_["cycle"])) ends.push_back(toInt(parseNumber(end)));
  return ends;
}

int FishConfig::getGrowAllTime() const {
  const auto ends = getCycles();
  return ends.empty() ? 0 : ends.back();
}

double FishConfig::getMature() const {
  const double hours = record_["mature"].toNumber();
  return std::isfinite(hours) ? hours : 0;
}

}  // namespace tillora
