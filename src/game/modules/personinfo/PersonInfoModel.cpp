/*
 * Forwards each question to the application, so an answer holds only until the application changes
 * its players.
 */
#include "game/modules/personinfo/PersonInfoModel.h"

#include "game/app/IFarmApplication.h"

namespace tillora {

const Ref<PlayerData>& PersonInfoModel::hostPlayer() const { return app_.hostPlayer(); }

const Ref<PlayerData>& PersonInfoModel::currentPlayer() const { return app_.currentPlayer(); }

bool PersonInfoModel::isHostPlayer() const { return app_.isHostPlayer(); }

}  // namespace tillora
