#include "game/configs/LandAddedValueConfig.h"

#include <algorithm>

#include "game/configs/Addon.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {

LandAddedValueConfig::Bonus LandAddedValueConfig::getConfigByType(std::string_view type) {
  const Xml land = Addon::xml().child("landAddedValueConfig").child(type);
  return {parseInt(land.attribute("out")), parseInt(land.attribute("time")), parseInt(land.attribute("exp"))};
}

int LandAddedValueConfig::getPurpleZuanPrice(int place, int landType) {
  constexpr int kSoldKinds[] = {LandTypeEnum::RED, LandTypeEnum::BLACK, LandTypeEnum::GOLDEN, LandTypeEnum::PURPLE};
  if (place < 0 || std::ranges::count(kSoldKinds, landType) == 0) return 0;
  const Xml land = Addon::xml().child("landLevelUpPayCfg").child(LandTypeEnum::getLandTypeStr(landType));
  const auto prices = split(land.attribute("zuan"), ",");
  return toInt(parseNumber(prices[std::min<size_t>(place, prices.size() - 1)]));
}

}  // namespace tillora
