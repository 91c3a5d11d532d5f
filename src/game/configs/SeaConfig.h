// The sea game's levels, guns, gems, fish and tuning values, from the main data file. Records are maps; one that is not
// listed reads as undefined.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora {

class SeaConfig {
 public:
  // Gun panels and item texts index this by position.
  static constexpr std::array<std::string_view, 14> PROPERTY_TYPE_KEYS = {
      "exp",    "score", "attack", "big",   "hurt",  "dot",  "slow",
      "freeze", "money", "coupon", "shell", "speed", "kill", "bigRate"};

  static void init(const Value& seaConfigs);

  static Value getGunCfg(int id);
  static Value getGemCfg(int id);
  static Value getFishCfg(int id);
  // A level above the highest gives the highest.
  static Value getSeaPoolCfg(int level);

  static std::map<int, Value> seaLevelCfgs;
  static std::map<int, std::vector<int>> mustShowFish;  // Fish ids by level.
  static int maxSeaLevel;
  static std::vector<Value> normalFishes;
  static std::vector<Value> evtFishs;
  static int maxEvtFishNum;
  static Value seaConfs;
  static Value seaExchange;
};

}  // namespace tillora
