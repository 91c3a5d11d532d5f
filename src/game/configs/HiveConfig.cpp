#include "game/configs/HiveConfig.h"

#include <map>

#include "runtime/core/Run.h"

namespace tillora {

int HiveConfig::maxLevel = 0;

namespace {

std::map<uint32_t, HiveCfgVO> levels;
const ResetEachRun kReset(HiveConfig::maxLevel, levels);

}  // namespace

void HiveConfig::parse(const Value& cfgs) {
  levels.clear();
  maxLevel = static_cast<int>(cfgs.size());
  for (const Value& record : cfgs.values()) {
    levels[record["level"].toUint()] = {.asset_id = record["asset_id"].textOr(),
                                        .coupon = record["coupon"].numberOr(0),
                                        .freecd = record["freecd"].toUint(),
                                        .id = record["id"].toUint(),
                                        .level = record["level"].toUint(),
                                        .money = record["money"].toUint(),
                                        .resttime = record["resttime"].toUint(),
                                        .worktime = record["worktime"].toUint()};
  }
}

std::optional<HiveCfgVO> HiveConfig::getHiveCfgByLevel(int level) {
  const auto found = levels.find(level);
  return found == levels.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tillora
