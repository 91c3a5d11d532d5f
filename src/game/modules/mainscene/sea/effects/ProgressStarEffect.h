// The sparks that stream to the left from the tip of a progress bar: the sea clock's and the common bar's. The owner
// keeps the effect at the end of the bar's fill; after a stop with `clear` it cannot be shown again.
#pragma once

#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"

namespace tillora {

class ProgressStarEffect final : public SeaBaseEffect {
 public:
  ProgressStarEffect();
};

}  // namespace tillora
