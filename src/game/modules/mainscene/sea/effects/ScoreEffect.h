// The small cloud of stars that flies from a dead fish to the score bar. The game moves its emitter.
#pragma once

#include <string_view>

#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"

namespace tillora {

class ScoreEffect final : public SeaBaseEffect {
 public:
  explicit ScoreEffect(std::string_view textureName);

  // Takes the system off the effect and the clock without disposing it.
  void startdown(bool clear = false) override;
};

}  // namespace tillora
