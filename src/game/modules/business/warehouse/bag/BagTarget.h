// What the bag and the growth panels need to know about the thing that the player tapped: a plot, a pond fish or the
// pond's tank.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/Object.h"

namespace tillora {

enum class BagTarget { Unknown, EmptyPlot, PlantedPlot, FishTank, Fish };

// The words that go with using the bag on a kind of target.
struct BagOperation {
  static constexpr char PLANT[] = "播种";
  static constexpr char FERTILISE[] = "施肥";
  static constexpr char STOCK[] = "鱼苗";
  static constexpr char FEED[] = "鱼食";

  const char* title;
  const char* category;  // One of Consts::WAREHUSE_*.
  const char* emptyText;
  bool offersShop;
};

struct GrowthStatus {
  std::string name;  // A crop's comes with its season.
  std::string timeText;
  double percent = 0;  // From 0 to 1.
  int price = 0;       // Of bringing it to maturity now, in star diamonds.
};

BagTarget bagTargetOf(const Ref<Object>& record);
const BagOperation& bagOperationFor(BagTarget target);
// By the server's clock. Nothing unless the record is a plot or a fish of a kind that the configuration lists.
std::optional<GrowthStatus> growthStatusOf(const Ref<Object>& record);

}  // namespace tillora
