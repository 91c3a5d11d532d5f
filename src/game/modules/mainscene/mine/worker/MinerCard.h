// What the roster's and the dispatch's miner cards draw alike: the name, the full picture and the stars, the day's
// dispatches against the cap, the special skill, and the five attribute bars.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/MineHomeData.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;
struct MinerCfgVO;

namespace minercard {

// The day's dispatch cap of `miner` among the player's `miners`: 3, or for type 68 5, or 6 beside a type 67.
int dispatchCap(const MinerRecord& miner, const MineHomeData& home);

struct AttributeRow {
  int value = 0;
  int ceiling = 0;
};
// Rank, treasure, stamina, efficiency, load: the attribute less the worn equipment's bonus, against the smaller of
// the type's maximum plus the training extra and the trained ceiling.
AttributeRow attributeRow(const MineModel& model, const MinerRecord& miner, const MinerCfgVO& type, int row);

void drawHeader(IFarmApplication& app, MovieClip& card, const MinerRecord& miner, const MinerCfgVO* type);
void drawWorkTimes(IFarmApplication& app, MovieClip& card, const MinerRecord& miner, const MineHomeData& home,
                   const std::string& tipGroup);
void drawSkillButton(IFarmApplication& app, MovieClip& card, const MinerCfgVO& type, const std::string& tipGroup);
void drawAttributes(MovieClip& card, const MineModel& model, const MinerRecord& miner, const MinerCfgVO& type);

}  // namespace minercard
}  // namespace tillora
