/*
 * Turns harvest experience into a share and a remainder by the plot's add-on entry, whose names
 * count from 1.
 */
#include "game/modules/mainscene/farmland/NewLandProgress.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/configs/Addon.h"
#include "runtime/core/Numbers.h"

namespace tillora {

NewLandProgress::NewLandProgress(int index, double newexp) {
  const Xml land = Addon::xml().child("NewLandExpandCfg").child(fmt::format("land{}", index + 1));
  const double need = land.value("exp").toInt();
  if (index < kFirstNewLand || need <= 0) return;
  const double have = newexp - land.value("expMin").toInt();
  // With expMin 1000, exp 500 and newexp 1200, have is 200: the ratio is 0.4 and 300 remain.
  ratio = std::clamp(have / need, 0.0, 1.0);
  remaining = std::max(0.0, need - have);
}

std::string NewLandProgress::remainingText() const {
  // Tenths are cut, not rounded: 36789 gives 36, then "3.6万".
  return remaining < 10000 ? toText(std::trunc(remaining)) : toText(std::trunc(remaining / 1000) / 10) + "万";
}

}  // namespace tillora
