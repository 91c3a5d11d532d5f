/*
 * Listens to the application and tells the view which panel to refill; the view reads the players
 * through the model. Start-up data decides whether the visited player's panel is made and shown, a
 * change of the host may bring up the level pop-up, and a change of the current player also shows
 * or hides the host's cash bar. init() adds the host's panel to the view before filling it, and
 * destory() takes off the application's listeners before the view goes.
 */
#include "game/modules/personinfo/PersonInfoController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/personinfo/LevelUP.h"
#include "game/modules/personinfo/PersonInfoModel.h"
#include "game/modules/personinfo/PersonInfoNewView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"

namespace tillora {
namespace {

constexpr char kRechargePage[] = "-1";

}  // namespace

PersonInfoController::PersonInfoController(IFarmApplication& app, Ref<PersonInfoModel> model,
                                           const Ref<Container>& container)
    : app_(app), model_(std::move(model)), view_(container->addChild(make<PersonInfoNewView>(app, model_))) {}

void PersonInfoController::init() {
  view_->addEventListener(PersonInfo::CLICK_CASH_BAR, this, [this] { app_.showShop(kRechargePage); });
  app_.addEventListener(Consts::EVENT_GET_STARTUPDATA, this, &PersonInfoController::onStartupData);
  app_.addEventListener(Consts::EVENT_CHANGE_HOSTPLAYER, this, &PersonInfoController::onHostChanged);
  app_.addEventListener(Consts::EVENT_CHANGE_CURRENTPLAYER, this, &PersonInfoController::onCurrentPlayerChanged);
  view_->showHostInfo();
  setPlayerInfo(true);
}

void PersonInfoController::setPlayerInfo(bool isHost) {
  isHost ? view_->updateHostPlayerInfo() : view_->updateFriendPalyerInfo();
}

void PersonInfoController::setPersonViewVisible(bool value) { view_->setVisible(value); }

void PersonInfoController::destory() {
  app_.removeEventListeners(this);
  view_->destory();
  view_->removeFromParent(true);
}

void PersonInfoController::onStartupData(Event& event) {
  if (!event.data.isNone()) view_->swap();
}

void PersonInfoController::onHostChanged() {
  if (!model_->hostPlayer()) return;
  // The panel still shows the old level here, so the comparison must come before the refill: 13
  // against a shown 12 celebrates once, and the next event finds 13 against 13.
  if (const int level = model_->hostPlayer()->lv(); level > view_->hostLevel()) showLevelUp(level);
  setPlayerInfo(true);
}

void PersonInfoController::onCurrentPlayerChanged() {
  setPlayerInfo(false);
  // The host's cash bar is shown only while the host is on their own farm.
  view_->setHostPlayerCashBarVisible(model_->isHostPlayer());
}

void PersonInfoController::showLevelUp(int level) {
  const auto popUp = make<LevelUP>();
  popUp->setScale(Consts::GLINT_SCREEN_SCALE);
  popUp->setLevel(level);
  app_.popUpWin(popUp, Utils::createGltModal, {},
                weak(popUp.get(), [&app = app_, view = popUp.get()] { app.removePopUpWin(view); }));
  FarmAssetsManager::playSound(Consts::SOUND_UPGRADE);
}

}  // namespace tillora
