/*
 * Works out a crop's growth from its record, the plot's planting time and the server's clock.
 * stageEnds() turns the record's list into seconds after planting, shortened for good land, and
 * both remainTimeThisStep() and plantTimeToStep() compare the elapsed time with it.
 * getFarmStatusInfo() looks the crop up in DataZH and combines these results into display text, so
 * the crop table has to be loaded first. Nothing is cached: each answer is computed anew.
 */
#include "game/configs/CropConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/configs/Growth.h"
#include "game/configs/LandAddedValueConfig.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/device/Settings.h"

namespace tillora {

// Must be set before growth is asked for. While it is null, secondsSince() takes the clock as 0,
// so a real planting time gives a negative elapsed time.
IFarmApplication* CropConfig::app = nullptr;

namespace {

const ResetEachRun kReset(CropConfig::app);

constexpr int kWithered = 7;      // As a plot's status and as a step.
constexpr int kRegrowthStep = 3;  // Where a crop goes on after a harvest.
constexpr int kOverripeStep = 6;
// Counts from the front of the list, while stageEnds() and remainTimeThisStep() find maturity as
// the last but one. The two agree for a list of six ends.
constexpr size_t kMaturityIndex = 4;
constexpr double kMaturityRounding = 600;

double secondsSince(double plantTime) {
  return (CropConfig::app ? static_cast<double>(CropConfig::app->serverTime()) : 0) - plantTime;
}

// Land helps only the crops that could do with less.
bool speedsUp(int landType, int neededLand) {
  switch (landType) {
    case LandTypeEnum::NORMAL:
    case LandTypeEnum::RED: return false;
    case LandTypeEnum::BLACK:
    case LandTypeEnum::GOLDEN: return neededLand < landType;
    default: return true;
  }
}

// From two minutes up, one minute is taken off: 7500 seconds are 2 hours and 5 minutes, and
// clockText() gets 2 and 4. One minute stays one.
std::string countdownText(double seconds) {
  const double minutes = std::floor(std::fmod(seconds, 3600) / 60);
  return growth::clockText(std::floor(seconds / 3600), minutes >= 2 ? minutes - 1 : minutes);
}

std::string defaultPicture(std::string_view path) {
  return fmt::format("https://{}{}", setting("hosts.crop_art"), path);
}

}  // namespace

std::optional<FarmStatusInfo> CropConfig::getFarmStatusInfo(const PlantedCrop& farmland) {
  const auto crop = DataZH::getCropConfigById(farmland.cId);
  if (!crop) return std::nullopt;

  FarmStatusInfo info;
  info.name = crop->getName();
  // Withered plots return early, since their planting time no longer says anything about a stage.
  if (farmland.cropStatus == kWithered) {
    info.desc = "作物已经枯萎";
    info.time = "作物已经成熟";
    info.timeText = " ";
    info.harvest = crop->getHarvestNum();
    return info;
  }

  const StepTime step = crop->remainTimeThisStep(farmland.plantTime, farmland.bitmap);
  // Widened before adding 1, so that the largest int cannot overflow.
  const int64_t season = int64_t{farmland.harvestTimes} + 1;
  info.remainTime = std::max(step.remain, 0.0);
  info.timeText = "( " + step.text + "期 )  " + countdownText(info.remainTime);
  info.desc = fmt::format("第{}{}", season, crop->isYouji() ? "季（有机）" : "季");
  info.percent = info.timeText == growth::kRipeText ? 1 : step.progress;
  info.harvest = fmt::format(" (第{}/{}季)", season, crop->getHarvestNum());
  // Uses the unshortened growing time and, unlike remainTime, is not held at 0, so it turns
  // negative once that time has passed.
  info.leftAllTime = crop->getCropGrowAllTime() - secondsSince(farmland.plantTime);
  return info;
}

std::vector<double> CropConfig::stageEnds(int landType) const {
  std::vector<double> ends;
  for (const std::string& end : getCropGrowTimes()) ends.push_back(parseNumber(end));
  if (!speedsUp(landType, getLandType())) return ends;

  // The time setting is a percentage to take off: 25 gives a factor of 0.75.
  const double factor =
      1 - toInt(LandAddedValueConfig::getConfigByType(LandTypeEnum::getLandTypeStr(landType)).time) / 100.0;
  for (size_t i = 0; i < ends.size(); ++i) {
    ends[i] = std::floor(ends[i] * factor);
    // Only maturity and the end after it are rounded down to full 600 seconds: 10000 at 0.75 is
    // 7500 and becomes 7200. Ends below 600 stay as they are, or they would drop to 0. Adding 2 to
    // i avoids the unsigned wrap that size() - 2 has for a single end.
    if (i + 2 >= ends.size() && ends[i] >= kMaturityRounding) ends[i] -= std::fmod(ends[i], kMaturityRounding);
  }
  return ends;
}

CropConfig::StepTime CropConfig::remainTimeThisStep(double plantTime, int landType) const {
  const double elapsed = secondsSince(plantTime - growth::kHeadStart);
  const auto ends = stageEnds(landType);
  // The first end still ahead marks the current stage; an end that is just reached counts as
  // passed.
  const auto next = std::ranges::find_if(ends, [elapsed](double end) { return elapsed < end; });
  if (next == ends.end()) return {0, "已成熟", 1};

  const auto names = getStepNameArr();
  const size_t stage = next - ends.begin();
  // Measured against ordinary land even when landType shortens the stages, so on better land the
  // crop can ripen before progress gets to 1.
  const double maturity = ends.size() < 2 ? 0 : stageEnds(LandTypeEnum::NORMAL)[ends.size() - 2];
  // The last stage follows maturity, so there is nothing left to wait for and remain is 0.
  return {.remain = stage + 1 == ends.size() ? 0 : *next - elapsed,
          .text = stage < names.size() ? names[stage] : "",
          .progress = maturity > 0 ? std::min(elapsed / maturity, 1.0) : 1};
}

int CropConfig::plantTimeToStep(double plantTime, int status, int landType, int harvestTimes) const {
  if (status == kWithered) return kWithered;
  const double elapsed = secondsSince(plantTime);
  const auto ends = stageEnds(landType);
  // Searches backwards for the latest end passed. With ends 10, 20 and 30, an elapsed 25 gives
  // step 2, or 3 for a crop harvested before. No head start is applied here.
  for (int step = static_cast<int>(ends.size()); step > 0; --step) {
    if (elapsed >= ends[step - 1]) return harvestTimes > 0 ? std::max(step, kRegrowthStep) : step;
  }
  return 0;
}

std::string CropConfig::getSeedURL() const { return growth::pictureUrl(record_, "s"); }

std::string CropConfig::getCropURL(int step) const {
  const Value pictures = record_["asset_id"];
  if (pictures.isNone()) return {};
  const bool withered = step >= kOverripeStep;
  // The stock pictures stand in only for a record that has asset_id but lacks this one entry.
  if (step == 0 && !pictures.has("m0")) return defaultPicture("/glenmire/module/ui/allcrops/Crop_1_0.qvf");
  if (withered && !pictures.has("m4")) return defaultPicture("/glenmire/module/ui/allcrops/Crop_1_4.qvf");
  // The steps from 3 to 5 are the layers of one file.
  return growth::pictureUrl(record_, fmt::format("m{}", withered ? 4 : std::min(step, 3)));
}

std::vector<std::string> CropConfig::getCropGrowTimes() const { return growth::commaList(record_["cropGrow"]); }

int CropConfig::getCropGrowAllTime() const {
  const auto ends = getCropGrowTimes();
  return ends.size() > kMaturityIndex ? toInt(parseNumber(ends[kMaturityIndex])) : 0;
}

std::vector<std::string> CropConfig::getStepNameArr() const { return growth::commaList(record_["nextText"]); }

int CropConfig::getCropType() const {
  for (int kind : {LandTypeEnum::RED, LandTypeEnum::BLACK, LandTypeEnum::GOLDEN}) {
    if (record_["isRed"].looseEquals(kind)) return kind;
  }
  return LandTypeEnum::NORMAL;
}

}  // namespace tillora
