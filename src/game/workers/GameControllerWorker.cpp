/*
 * Listens for home data, visits and logout, and hands each visit to a worker of its own. The visit
 * listener is added by home data and taken away at logout.
 */
#include "game/workers/GameControllerWorker.h"

#include "game/model/PlayerData.h"
#include "game/workers/EnterPlayerHomeWorker.h"

namespace tillora {

void GameControllerWorker::start() {
  FarmWorker::start();
  app().addEventListener(Consts::EVENT_GET_STARTUPDATA, this, &GameControllerWorker::onHomeData);
  app().addEventListener(Consts::EVENT_LOGOUT, this, &GameControllerWorker::onLogout);
}

void GameControllerWorker::dispose() {
  app().removeEventListeners(Consts::EVENT_GET_STARTUPDATA, this);
  app().removeEventListeners(Consts::EVENT_LOGOUT, this);
  FarmWorker::dispose();
}

void GameControllerWorker::onHomeData(Event& event) {
  if (event.data.isNone()) return;
  app().addEventListener(Consts::EVENT_GOTO_FRIENDHOME, this, &GameControllerWorker::onGotoFriendHome);
}

void GameControllerWorker::onGotoFriendHome(Event& event) {
  const auto player = event.data.as<PlayerData>();
  // The visit compares and sends the host's record, so it needs one. The new worker lives on
  // through its request's callbacks.
  if (player && app().hostPlayer()) make<EnterPlayerHomeWorker>(player, app())->start();
}

void GameControllerWorker::onLogout() {
  // Removed before loginOut(), so that no visit can start while the account is being closed.
  app().removeEventListeners(Consts::EVENT_GOTO_FRIENDHOME, this);
  app().loginOut();
  app().dispatch(Consts::REMOVE_GRIL_LOADING);
}

}  // namespace tillora
