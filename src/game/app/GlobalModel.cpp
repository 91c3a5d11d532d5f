/*
 * Defines the two global flags and hands them both to ResetEachRun.
 */
#include "game/app/GlobalModel.h"

#include "runtime/core/Run.h"

namespace tillora {

int GlobalModel::game_place = PLACE_FARM;
bool GlobalModel::realname = false;

const ResetEachRun kReset(GlobalModel::game_place, GlobalModel::realname);

}  // namespace tillora
