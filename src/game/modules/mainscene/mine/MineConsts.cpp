/*
 * Picks role names, daily limits and bar frames from plain numbers.
 */
#include "game/modules/mainscene/mine/MineConsts.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"

namespace tillora {

std::string_view MineConsts::teamPosition(int position) {
  return position >= 1 && position <= 3 ? TEAM_POSITION[position] : TEAM_POSITION[0];
}

int MineConsts::maxMinerWork(int minerId, bool ownsType67) {
  if (minerId != 68) return MAX_MINER_WORK;
  return ownsType67 ? 6 : 5;
}

int MineConsts::barFrame(double value, int fullScale) {
  if (fullScale <= 0) return 0;
  // Rounds down, then clamps: 224 of 450 gives frame 49, and 500 of 450 stays at 100.
  return std::clamp(toInt(std::floor(value / fullScale * 100)), 0, 100);
}

}  // namespace tillora
