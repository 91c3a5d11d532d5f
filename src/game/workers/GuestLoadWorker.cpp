/*
 * Loads the guest's save, turns it into home data with the guest as both host and current player,
 * then asks for the balance. The step ends with that reply, or with an error if the save fails to
 * load.
 */
#include "game/workers/GuestLoadWorker.h"

#include "game/debug/Debugger.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/StartupData.h"
#include "game/modules/business/shop/lumopay/LumoPayManager.h"
#include "runtime/core/Loop.h"

namespace tillora {

void GuestLoadWorker::start() {
  FarmWorker::start();
  app().addEventListener(Consts::EVENT_LOGOUT, this, &GuestLoadWorker::onLogout);
  // Whole thousands of the clock: 12999 becomes 12.
  const double now = std::floor(loop().wallTime() / 1000);
  app().setServerTime(now);
  Debugger::log("guest time", now, LogType::SYSTEM);

  GuestModeManager& guests = GuestModeManager::gi();
  // Both listeners are in place before the load, so a result raised during the call is not missed.
  guests.addEventListener(GuestModeManager::UPDATE_GUEST_DATA, this, &GuestLoadWorker::onSaveLoaded);
  guests.addEventListener(GuestModeManager::LOAD_FAILED, this, &GuestLoadWorker::onSaveFailed);
  guests.loadGuestData();
}

void GuestLoadWorker::onSaveLoaded() {
  // A later update of the save would otherwise run this again and complete the step twice.
  GuestModeManager::gi().removeEventListeners(this);
  const auto home = make<StartupData>();
  home->parser(GuestModeManager::gi().guestData()->toJson());
  app().setStartupData(home);
  app().setHostPlayer(home->user);
  app().setCurrentPlayer(home->user);
  // One callback serves both results, so a failed balance request does not stop the guest.
  const auto finish = strong(this, [this] { workComplete(); });
  LumoPayManager::getInstance().requestLumoCashBalance(app(), finish, finish);
}

void GuestLoadWorker::onSaveFailed() {
  GuestModeManager::gi().removeEventListeners(this);
  workError();
}

void GuestLoadWorker::onLogout() {
  app().loginOut();
  app().dispatch(Consts::REMOVE_GRIL_LOADING);
}

void GuestLoadWorker::dispose() {
  app().removeEventListeners(this);
  GuestModeManager::gi().removeEventListeners(this);
  FarmWorker::dispose();
}

}  // namespace tillora
