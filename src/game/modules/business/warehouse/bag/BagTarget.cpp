/*
 * Sorts a tapped record into a kind of target, and supplies the words and the growth figures that
 * go with it. bagTargetOf and growthStatusOf both decide by the record's runtime type, and the
 * kind serves as the index into the table of operations.
 */
#include "game/modules/business/warehouse/bag/BagTarget.h"

#include "game/app/Consts.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/modules/mainscene/pool/view/FishTankRender.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// In the order of BagTarget.
constexpr BagOperation kOperations[] = {
    {"", "", "", true},
    {BagOperation::PLANT, Consts::WAREHUSE_CROP_SEED, "背包里没有种子啦，去商店买一些回来吧！", true},
    {BagOperation::FERTILISE, Consts::WAREHUSE_TOOLS, "背包里没有化肥了，您可以花费少量的星钻立即催熟作物！", false},
    {BagOperation::STOCK, Consts::WAREHUSE_FISH_SEED, "背包里没有鱼苗啦，去商店买一些回来吧！", true},
    {BagOperation::FEED, Consts::WAREHUSE_TOOLS, "背包里没有鱼食了，您可以花费少量的星钻立即催熟鱼苗！", false},
};

template <class StatusInfo>
GrowthStatus summarise(const StatusInfo& info, std::string name, std::string_view priceTable) {
  // The NaN test comes before the clamp because std::clamp would let NaN through; such a
  // percentage counts as complete. Otherwise 1.2 becomes 1 and -0.1 becomes 0.
  return {.name = std::move(name),
          .timeText = info.timeText,
          .percent = std::isnan(info.percent) ? 1 : std::clamp(info.percent, 0.0, 1.0),
          .price = GameMathUtil::calcTimeToGems(toInt(info.leftAllTime), priceTable)};
}

}  // namespace

BagTarget bagTargetOf(const Ref<Object>& record) {
  // A crop id of 0 marks a plot with nothing planted.
  if (const auto plot = record.as<FarmLand>()) return plot->cId == 0 ? BagTarget::EmptyPlot : BagTarget::PlantedPlot;
  if (record.as<PoolFish>()) return BagTarget::Fish;
  return record.as<FishTankRender>() ? BagTarget::FishTank : BagTarget::Unknown;
}

// The enumerator's value is the row number, so a new BagTarget needs a row at the same place.
// Unknown gets the first row, whose texts are empty strings, not null.
const BagOperation& bagOperationFor(BagTarget target) { return kOperations[static_cast<int>(target)]; }

// A plot without status information yields nothing, as does a tank, which matches neither branch.
std::optional<GrowthStatus> growthStatusOf(const Ref<Object>& record) {
  if (const auto plot = record.as<FarmLand>()) {
    if (const auto info = CropConfig::getFarmStatusInfo(*plot)) {
      // A withered crop has a number in place of the season's text.
      return summarise(*info, info->name + (info->harvest.isText() ? info->harvest.toText() : ""), "crop");
    }
  } else if (const auto fish = record.as<PoolFish>()) {
    if (const auto info = FishConfig::getFishStatusInfo(fish->stocked())) return summarise(*info, info->name, "fish");
  }
  return std::nullopt;
}

}  // namespace tillora
