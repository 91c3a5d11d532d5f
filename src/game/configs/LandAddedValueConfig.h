// What each kind of land adds to a crop, and what upgrading land costs, from the add-on file.
#pragma once

#include <string_view>

#include "game/configs/LandTypeEnum.h"

namespace tillora {

class LandAddedValueConfig {
 public:
  // Whole percentages; not-a-number where the file gives none.
  struct Bonus {
    double out;   // More output.
    double time;  // Less growth time.
    double exp;   // More experience.
  };

  // By LandTypeEnum::getLandTypeStr().
  static Bonus getConfigByType(std::string_view type);
  // The star diamonds that the upgrade at `place` to this kind costs; the last price holds for all later places.
  static int getPurpleZuanPrice(int place, int landType);
};

}  // namespace tillora
