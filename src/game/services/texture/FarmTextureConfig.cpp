/*
 * Holds the starting values of the three changeable art scales and the look-up table from bubble
 * style to picture name.
 */
#include "game/services/texture/FarmTextureConfig.h"

#include "runtime/core/Run.h"

namespace tillora {

double FarmTextureConfig::LAND_SCALE = 0.75;
double FarmTextureConfig::SCENE_SCALE = 1;
double FarmTextureConfig::FISH_SCALE = 1.5;
// FarmTextureLoader multiplies these in place, so each run must begin from the values above.
const ResetEachRun kReset(FarmTextureConfig::LAND_SCALE, FarmTextureConfig::SCENE_SCALE, FarmTextureConfig::FISH_SCALE);

const std::map<std::string_view, std::string_view>& FarmTextureConfig::typToBmpDict() {
  // Built on the first call and then shared; its views point at constants that last as long as the
  // program.
  static const std::map<std::string_view, std::string_view> pictures = {
      {BUBBLE_STYLE_HOE, BUBBLE_STYLE_HOE},
      {BUBBLE_STYLE_HOOK, BUBBLE_STYLE_HOOK},
      {BUBBLE_STYLE_PESTICIDE, BUBBLE_STYLE_PESTICIDE},
      {BUBBLE_STYLE_WATER, BUBBLE_STYLE_WATER},
      {BUBBLE_STYLE_HAND, BUBBLE_STYLE_HAND},
      {BUBBLE_STYLE_PLANT, BUBBLE_STYLE_PLANT},
  };
  return pictures;
}

}  // namespace tillora
