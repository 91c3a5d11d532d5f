/*
 * Asks the server for a player's farm and, on a usable answer, makes it the current home before
 * telling the game. The host at the start is remembered and compared when the request ends, so a
 * result that outlives the login changes nothing.
 */
#include "game/workers/EnterPlayerHomeWorker.h"

#include "game/app/Consts.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/Stage.h"

namespace tillora {

void EnterPlayerHomeWorker::start() {
  visitor_ = app_.hostPlayer();
  app_.showLoading();
  // The strong handles keep this worker alive until the answer, as its creator does not hold on to
  // it.
  app_.request(RequestRefs::ENTER, {},
               {{"uinX", player_->uin},
                {"ownerId", player_->uId},
                {"v_client", 1},
                {"uinY", visitor_->uin},
                {"uIdx", visitor_->uId}},
               strong(this, &EnterPlayerHomeWorker::onAnswer), strong(this, &EnterPlayerHomeWorker::onFailure));
}

void EnterPlayerHomeWorker::onAnswer(const RequestResultEvent& answer) {
  const auto home = answer.data.as<StartupData>();
  if (!home || !home->farmlandStatus.isList() || app_.hostPlayer() != visitor_) return onFailure();

  app_.hideLoading();
  // The data and the current player are set before the event, so that listeners who ask the
  // application already find the new farm.
  app_.setStartupData(home);
  player_->exp = home->exp;
  app_.setCurrentPlayer(player_);
  app_.dispatch(Consts::EVENT_GET_STARTUPDATA, home);
  FarmAssetsManager::playSound(Consts::SOUND_GOTO_HOME);
  app_.hideLoading("all");
}

void EnterPlayerHomeWorker::onFailure() {
  app_.hideLoading("all");
  if (app_.hostPlayer() != visitor_) return;  // The visitor has logged out meanwhile.

  app_.dispatch(Consts::EVENT_GET_STARTUPDATA, app_.startupData());
  app_.showAlert("服务器异常，请稍候再试...");
  stage().gpuStage().setTouchable(true);
}

}  // namespace tillora
