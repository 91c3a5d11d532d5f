// The bee hive's levels, from the main data file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Value.h"

namespace tillora {

struct HiveCfgVO {
  std::string asset_id;
  double coupon = 0;  // What the upgrade from this level costs.
  uint32_t freecd = 0;
  uint32_t id = 0;
  uint32_t level = 0;
  uint32_t money = 0;
  uint32_t resttime = 0;  // In seconds.
  uint32_t worktime = 0;
};

class HiveConfig {
 public:
  static void parse(const Value& cfgs);
  static std::optional<HiveCfgVO> getHiveCfgByLevel(int level);

  static int maxLevel;
};

}  // namespace tillora
