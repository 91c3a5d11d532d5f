/*
 * Turns the figures of a crop or a fish into lines of icon and text. The constructors gather the
 * texts from the goods and the configuration, and addLines() places them. Without a configuration
 * the lines that depend on it still appear, with a zero.
 */
#include "game/modules/business/shop/ShopDetails.h"

#include "game/configs/DataZH.h"
#include "game/model/shop/ShopItem.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/DetailsItem.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

using std::to_string;

constexpr int kRows = 3;
constexpr Point kCell(88, 37);
constexpr double kIconSize = 25;
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
// A crop is ripe at the end of one stage, and starts each later season at the end of an earlier one.
constexpr size_t kRipeStage = 4;
constexpr size_t kRegrowthStage = 2;

struct Line {
  std::string_view name;
  std::string_view icon;
  std::string text;
};

void addLines(Container& block, std::initializer_list<Line> lines) {
  for (const auto& [name, icon, text] : lines) {
    const int index = block.numChildren();
    // The factor that brings an icon to 25 design units wide, whatever its own width.
    const double iconScale = business::scaled(kIconSize) / business::image(icon)->width();
    const auto line = block.addChild(make<DetailsItem>(icon, iconScale, true));
    line->setName(name);
    line->setText(text);
    // Fills a column of three before the next: index 4 gives column 4 / 3 = 1 and row 4 % 3 = 1,
    // so x is 88 and y is 37 before scaling.
    line->setPosition(business::scaled(Point(index / kRows * kCell.x, index % kRows * kCell.y)));
  }
}

// In whole hours, or in minutes where that would say that it takes no time.
std::string duration(double seconds) {
  // 1800 seconds give 30 minutes, 61 seconds round up to 2 minutes, and 7200 seconds give 2 hours.
  // Zero is told in hours.
  if (seconds > 0 && seconds < kSecondsPerHour)
    return to_string(toInt(std::ceil(seconds / kSecondsPerMinute))) + "分钟";
  return to_string(toInt(seconds / kSecondsPerHour)) + std::string(business::hourUnit());
}

}  // namespace

ShopCropDetails::ShopCropDetails(const ShopCrop& seed) {
  const auto config = DataZH::getCropConfigById(seed.id);
  const auto stageEnds = config ? config->getCropGrowTimes() : std::vector<std::string>();
  // Index 4 is read below, so at least five stage ends are needed.
  const bool known = stageEnds.size() > kRipeStage;
  const double ripening = known ? parseNumber(stageEnds[kRipeStage]) : 0;
  // A single season has no regrowth, hence 0. With stage ends of 3600 at index 2 and 10800 at
  // index 4, a later season takes 7200 seconds.
  const double regrowth = known && seed.growthCyde > 1 ? ripening - parseNumber(stageEnds[kRegrowthStage]) : 0;
  addLines(*this, {{"amount", "AmountIcon", to_string(seed.output)},
                   {"exp", "ExpIcon", to_string(seed.exp) + "/季"},
                   {"money", "MoneyIcon", to_string(seed.expect)},
                   {"cyde", "CydeIcon", to_string(seed.growthCyde) + "季"},
                   {"mature", "MatureIcon", known ? duration(ripening) : "0"},
                   {"repeatMature", "ReapetMatureIcon", duration(regrowth)}});
}

ShopFishDetails::ShopFishDetails(const ShopFish& fry) {
  const auto config = DataZH::getFishConfigById(fry.id);
  addLines(*this, {{"amount", "AmountIcon", to_string(fry.output)},
                   {"exp", "ExpIcon", "+" + to_string(fry.exp)},
                   {"money", "MoneyIcon", "+" + to_string(fry.price)},
                   {"size", "FishSizeIcon", to_string(config ? config->getPoolSize() : 0) + "格"},
                   {"meture", "MatureIcon", toText(config ? config->getMature() : 0) + "时"}});
}

}  // namespace tillora
