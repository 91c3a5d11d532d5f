// The hive's record, as the server gives it. Times are seconds of the server's clock.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora {

struct HiveVO {
  static HiveVO parse(const Value& answer);

  // What it takes to end the bees' rest, in pollen or in gold.
  int32_t getFeedsHfNeed() const;
  double getFeedsMoneyNeed() const;

  uint32_t level = 0;
  uint32_t honey = 0;
  uint32_t status = 0;  // HiveConsts::BEE_WORK or BEE_REST; 0 until a record has come.
  uint32_t stamp = 0;   // When that phase began.
  uint32_t step = 0;
  uint32_t payCD = 0;  // Bought pollen.
  uint32_t freeCD = 0;
  uint32_t useMoney = 0;
  uint32_t helperType = 0;       // The work mode, 1 to 5; 0 until one is chosen.
  uint32_t helperVaildTime = 0;  // When the rental ends.
  uint32_t helperWorktime = 0;   // Not 0 while the helper is switched on.
  std::vector<double> beelevel;  // The level of each bee.
};

}  // namespace tillora
