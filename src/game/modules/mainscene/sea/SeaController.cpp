// The hub's life, the top bar and the round. The windows and their controls are in SeaControllerWindows.cpp.
#include "game/modules/mainscene/sea/SeaController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/GlobalModel.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/SeaConfig.h"
#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/SeaEnterView.h"
#include "game/modules/mainscene/sea/SeaInfoPanel.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/main/SeaMainView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

// The controller of the hub that is open, or of the round under way: the main scene that made it is unloaded for a
// round, and the run's end lets it go.
struct Keeper {
  Ref<SeaController> controller;
};

Keeper& keeper() { return perRun<Keeper>(); }

using namespace Farm_DataIFC;

constexpr char kJoinKey[] = "joinGame";
constexpr double kRetryDelay = 1000;
constexpr double kConsentDelay = 500;
constexpr double kCachedSortDelay = 400;
constexpr double kIndexDelay = 500;
constexpr double kTopMargin = 20;

constexpr std::array kRoundModules = {Consts::MODULE_MAIN_SCENE, Consts::MODULE_PERSONINFO, Consts::MODULE_UITOOLS,
                                      Consts::MODULE_FRIENDSLIST, Consts::MODULE_CONFIGURABLE_ACTIVITY};
constexpr std::array kFarmModules = {Consts::MODULE_PERSONINFO, Consts::MODULE_UITOOLS, Consts::MODULE_MAIN_SCENE,
                                     Consts::MODULE_FRIENDSLIST, Consts::MODULE_CONFIGURABLE_ACTIVITY};

bool isOpen(const DisplayObject* view) { return view && view->width() != 0 && view->height() != 0; }

}  // namespace

SeaController::SeaController(IFarmApplication& app) : _app(app), _scale(Consts::GLINT_SCREEN_SCALE_V) {}

void SeaController::initiialize() {
  seaEnter = make<SeaEnterView>(_app);
  seaEnter->addEventListener(SeaEnterView::ENTER_SEA, this, &SeaController::enterSeaModule);
}

void SeaController::later(double milliseconds, Callback<> action) {
  std::erase_if(timers_, [](const Ref<Timer>& timer) { return !timer->running(); });
  timers_.push_back(setTimeout(this, milliseconds, [action = std::move(action)] { action(); }));
}

Ref<SeaModel> SeaController::shownModel() {
  const Ref<SeaController> kept = keeper().controller;
  if (!kept || !kept->_model) return {};
  if (!kept->roundAlive_ && !isOpen(kept->_mainView.lock().get())) return {};
  return kept->_model;
}

void SeaController::letGo() {
  if (keeper().controller.get() == this) keeper().controller = nullptr;
}

// Opening the hub.

void SeaController::enterSeaModule() {
  _app.closeBag();
  // The farm that a round brings back has an entrance of its own, while the round's controller is still on its way
  // back to its hub: that one hub opens, asked for again if it has not come, and no second one beside it.
  if (const Ref<SeaController> kept = keeper().controller; kept && kept.get() != this) {
    if (kept->_model && !kept->roundAlive_) kept->_model->reqIndex();
    return;
  }
  if (_model) return;
  keeper().controller = this;
  _model = make<SeaModel>(_app);
  SeaDialog::setModel(_model);
  listenToModel();
  _model->initialize();
  _model->connetSocket();
}

void SeaController::listenToModel() {
  _model->addEventListener(SeaModel::CONN_SUCCEED, this, &SeaController::connComplete);
  _model->addEventListener(SeaModel::CONN_FAIL, this, &SeaController::connError);
  _model->addEventListener(SeaModel::UPDATE_INDEX, this, &SeaController::updateIndexHandler);
  _model->addEventListener(SeaModel::UPDATE_SEA_HOST, this, &SeaController::updateHostHandler);
  _model->addEventListener(SeaModel::UPDATE_SEA_SORT, this, &SeaController::updateSortListHandler);
  _model->addEventListener(SeaModel::GAME_OVER, this, &SeaController::gameOverHandler);
  _model->addEventListener(SeaModel::REPORT_GAME, this, &SeaController::reportGameHandler);
  _model->addEventListener(SeaModel::CANCEL_REPORT_GAME, this, &SeaController::reloadTexture);
  _model->addEventListener(SeaModel::EXIT_GAME, this, &SeaController::checkReload);
  _model->addEventListener(SeaModel::EXCHANGE_INDEX, this, &SeaController::exchangeIndexHandler);
  _model->addEventListener(SeaModel::UNLOCK_GEM_SLOT, this, &SeaController::unlockGemSlotGunHandler);
  _model->addEventListener(SeaModel::COMMAND_FAIL, this, &SeaController::commandFailed);
}

// An index that fails with no hub open leaves nothing behind, so that the next tap starts afresh.
void SeaController::commandFailed(Event& event) {
  if (event.data.toInt() != CMD_INDEX || roundAlive_) return;
  if (_mainView.get() && _mainView->width() != 0 && _mainView->height() != 0) return;
  destory();
}

void SeaController::connComplete() {
  _model->removeEventListener(SeaModel::CONN_SUCCEED, this, &SeaController::connComplete);
  _model->reqIndex();
}

void SeaController::connError() {
  if (!_model) return;
  _model->destorySocket();
  _app.showDialog("连接服务器失败，是否重试?",
                  weak(this,
                       [this] {
                         _app.showLoading();
                         later(kRetryDelay, [this] {
                           if (_model) _model->connetSocket();
                         });
                       }),
                  false, weak(this, [this] {
                    // During a round's report the farm is not there: it comes back first.
                    if (roundAlive_) reloadTexture();
                    destory();
                  }));
}

void SeaController::updateIndexHandler() {
  // The hub comes back after a round over the farm only. A player who has gone elsewhere meanwhile, as down into the
  // mine, stays there: the hub lets go of what it holds and touches nothing of that place.
  if (!roundAlive_ && !isOpen(_mainView.get()) && GlobalModel::game_place != GlobalModel::PLACE_FARM) {
    releaseHub();
    letGo();
    return;
  }
  if (!_shellLayer) {
    _shellLayer = make<gpu::Sprite>();
    _shellLayer->setName("seaShellLayer");
    StageInstance::glintRoot->addChild(_shellLayer);
  }
  if (!isOpen(_infoPanel.get())) {
    _infoPanel = make<SeaInfoPanel>(_model);
    _infoPanel->setName("seaInfoPanel");
    _infoPanel->setScale(_scale);
    _infoPanel->setPosition((StageInstance::width - _infoPanel->width()) / 2, kTopMargin * _scale);
    _infoPanel->addEventListener(TouchEvent::TOUCH, this, &SeaController::touchViewHandler);
  }
  updateHostHandler();
  showInfoPanel();
  openMainView();
}

void SeaController::showInfoPanel(Callback<> effCallback) {
  if (_shellLayer && _infoPanel) _shellLayer->addChild(_infoPanel);
  if (effCallback) effCallback();
}

void SeaController::updateHostHandler() {
  if (!_infoPanel || !_model) return;
  _infoPanel->hpBar->setHp(_model->hostHp, 40 + 2 * _model->seaLevel);
  _infoPanel->shellBar->setText(std::to_string(_model->hostShell));
  _infoPanel->cashBar->setText(std::to_string(toInt64(_app.hostPlayerCash())));
  // From the time that has passed by now, not from when the index came.
  _infoPanel->setResetTime(_model->hpElapsed());
}

void SeaController::askToJoin() {
  const bool joined = Cookies::getObject(kJoinKey).truthy();
  const Xml cfg = Addon::xml().child("seaPoolCfg");
  if (joined || (cfg && toInt(parseNumber(cfg.attribute("joinSort"))) == 1)) return showSort();
  _app.showDialog("您是否愿意参加游戏排名?",
                  weak(this,
                       [this] {
                         Cookies::setObject(kJoinKey, true);
                         _app.removeDialog();
                         later(kConsentDelay, [this] { showSort(); });
                       }),
                  false, weak(this, [this] {
                    _app.removeDialog();
                    // A round begun from the hub meanwhile keeps it: the round's end brings the farm back.
                    later(kConsentDelay, [this] {
                      if (!roundAlive_) destory();
                    });
                  }));
}

void SeaController::showSort() {
  if (!_model) return;
  _app.showLoading();
  const Value stored = Cookies::getObject(SeaModel::SORT_COOKIE);
  const std::optional<Value> records = stored.isText() ? parseJson(stored.toText()) : std::nullopt;
  if (!records || records->isNull()) return _model->updateSeaSort();
  readCachedSort(*records);
  later(kCachedSortDelay, [this] { updateSortListHandler(); });
}

void SeaController::readCachedSort(const Value& records) {
  _model->uins.clear();
  _model->sortList.clear();
  const std::string own = _app.hostPlayer() ? _app.hostPlayer()->uin : "";
  for (const Value& record : records.values()) {
    Ref<SeaPlayer> player = SeaPlayer::fromValue(record);
    if (player->uin == own) _model->hostSeaPlayer = player;
    _model->sortList.push_back(player);
    _model->uins.push_back(player->uin);
  }
}

// Leaving the hub.

void SeaController::destory() {
  releaseHub();
  removeMainView();
  if (GlintPopUpManager::layer) GlintPopUpManager::layer->removeChildren(true);
  if (_delayDialog) closeDelayDialog();
  _app.showActivityEnter(true);
  _app.setPersonViewVisible(true);
  _app.unfreezeMainScene();
  // A return to the farm that is under way still needs the controller.
  if (!roundAlive_) letGo();
}

// The model, its timers and the top bar: what the hub holds apart from the windows of the place it opened over.
void SeaController::releaseHub() {
  if (const Ref<SeaModel> model = std::exchange(_model, nullptr)) {
    model->removeEventListeners(this);
    model->destory();
    // A round that is being left still says on the model when its cover is done.
    if (roundAlive_) {
      _roundModel = model;
      model->addEventListener(SeaModel::EXIT_GAME, this, &SeaController::checkReload);
    }
  }
  SeaDialog::setModel(nullptr);
  // A timer that would have ended its wait, by the ranking or a retry, ends with the hub: so does the indicator.
  if (!timers_.empty()) _app.hideLoading();
  for (Ref<Timer>& timer : timers_) clearTimer(timer);
  timers_.clear();
  if (_infoPanel) std::exchange(_infoPanel, nullptr)->removeFromParent(true);
  if (_shellLayer) std::exchange(_shellLayer, nullptr)->removeFromParent(true);
}

// The round.

void SeaController::startGame() {
  if (_model->gameInvalid == 1) return _app.showDialog(_model->gameTips, {}, true);
  if (_model->hostHp < SeaModel::kGameCost) return _app.showAlert("您的体力不足!");
  _model->addEventListener(SeaModel::PAY_GAME, this, &SeaController::payGameHandler);
  _model->payGame();
}

void SeaController::payGameHandler() {
  _model->removeEventListener(SeaModel::PAY_GAME, this, &SeaController::payGameHandler);
  if (_infoPanel) _infoPanel->removeFromParent();
  removeMainView();
  GlobalModel::game_place = GlobalModel::PLACE_SEA_GAME;
  if (GlintPopUpManager::layer) GlintPopUpManager::layer->removeChildren(true);
  if (seaEnter) std::exchange(seaEnter, nullptr)->removeFromParent(true);
  roundAlive_ = true;
  _seaGame = make<SeaGame>(_app, _model);
  _seaGame->initiialize();
  _app.unfreezeMainScene();
  for (const char* name : kRoundModules) _app.unloadModule(name);
  FarmAssetsManager::disposeMainTexture();
  FarmAssetsManager::disposeSubTexture();
  const int gunId = _model->curGun ? _model->curGun->id() : 1;
  const auto progress = weak(this, [this](double ratio) {
    if (_seaGame) _seaGame->loadProgress(std::clamp(toInt(ratio * 100), 1, 100));
  });
  FarmAssetsManager::loadSeaPoolTexture(weak(this, &SeaController::onSeaPoolLoaded), progress, gunId);
}

void SeaController::onSeaPoolLoaded() {
  // A hub that was left while the round's art loaded has nothing to report: the farm comes back all the same.
  if (!_model || !_seaGame) return reloadTexture();
  _seaGame->addEventListener(SeaGame::EXIT_SEA_GAME, this, &SeaController::reloadTexture);
  _seaGame->loadGameResource();
}

void SeaController::gameOverHandler() {
  if (_seaGame) _seaGame->removePause();
  if (!_delayDialog) openDelayDialog();
}

void SeaController::openDelayDialog() {
  _delayDialog = art::clip("SeaDelayUI");
  _delayDialog->setName("SeaDelayUI");
  MovieClip& tip = _delayDialog->child<MovieClip>("tipRC");
  tip.gotoAndStop(1);
  auto& tipTF = tip.child<TextField>("tipTF");
  auto& delayTF = _delayDialog->child<TextField>("delayTF");
  auto& priceTF = _delayDialog->child<TextField>("priceTF");
  for (TextField* field : {&tipTF, &delayTF, &priceTF}) EmbedFont::useEmbedFont(Ref<TextField>(field));
  const int cent = _model->highScoreCent();
  tipTF.setHtmlText(cent > 0 ? "<font color='#854711'>还差 </font><font color='#FF0000'>" + std::to_string(cent) +
                                   "</font><font color='#854711'> 分就能创造全新历史纪录！</font>"
                             : "<font color='#854711'>历史最高得分: " + std::to_string(_model->curScore) + "</font>");
  delayTF.setHtmlText("<font color='#854711'>延时 </font><font color='#FF6600'>" + std::to_string(_model->delayLength) +
                      (Consts::COPYRIGHT_VERSION ? "秒" : "S") + "</font>");
  priceTF.setText(std::to_string(_model->delayPrice));
  _delayDialog->setScale(_scale);
  delayClicksOn_ = false;
  _delayDialog->addEventListener(MouseEvent::CLICK, this, &SeaController::onDelayClick);
  _app.popUpWin(_delayDialog, Utils::createNatModal, weak(this, [this] { delayClicksOn_ = true; }));
}

void SeaController::onDelayClick(Event& click) {
  if (!delayClicksOn_ || !_model) return;
  std::string name;
  for (Ref<DisplayObject> target = click.target().as<DisplayObject>(); target && target != _delayDialog;
       target = target->parent()) {
    const std::string& own = target->name();
    if (own == "okBtn" || own == "closeBtn" || own == "exitBtn") {
      name = own;
      break;
    }
  }
  if (name == "closeBtn" || name == "exitBtn") {
    _model->reportGame();
    closeDelayDialog();
  } else if (name == "okBtn") {
    // Every extra time of the round is charged with the report, so this one must leave enough for all. With none
    // left the round says so, whatever the balance.
    const bool delayLeft = _model->alreadyDelayTime < static_cast<int>(_model->delayMaxTimes);
    const int64_t owed = int64_t{_model->alreadyDelayTime + 1} * _model->delayPrice;
    if (delayLeft && owed > _app.hostPlayerCash()) return _app.showAlert("您的星钻不足,快去充值吧!");
    closeDelayDialog();
    if (_seaGame) _seaGame->addTime();
  }
}

void SeaController::closeDelayDialog() {
  if (!_delayDialog) return;
  delayClicksOn_ = false;
  _delayDialog->removeEventListeners(this);
  const Ref<MovieClip> dialog = _delayDialog;
  _app.removePopUpWin(dialog, weak(this, [this, dialog] {
                        if (_delayDialog == dialog) _delayDialog = nullptr;
                      }));
}

// The return to the farm.

void SeaController::reloadTexture() {
  GlobalModel::game_place = GlobalModel::PLACE_FARM;
  _reloadComplete = false;
  if (_seaGame) _seaGame->exitGame();
  showInfoPanel();
  _app.playMusic(_app.appData().night ? Consts::MUSIC_MAIN_NIGHT : Consts::MUSIC_MAIN);
  _app.showLoading();
  FarmAssetsManager::loadSubTexture(weak(this, [this] {
    FarmAssetsManager::resLoadComplete = false;
    FarmAssetsManager::loadMainTexture(weak(this, &SeaController::reloadTextureComplete));
  }));
}

void SeaController::reloadTextureComplete() {
  _app.hideLoading();
  _app.addEventListener(Consts::EVENT_BACKGROUND_COMPLETE, this, &SeaController::onBackgroundViewUpdate);
  _reloadComplete = true;
  for (const char* name : kFarmModules) _app.loadModule(name);
}

void SeaController::onBackgroundViewUpdate() {
  _app.removeEventListener(Consts::EVENT_BACKGROUND_COMPLETE, this, &SeaController::onBackgroundViewUpdate);
  _app.dispatch(Consts::ENTER_CARTOON_PLAYED, true);
  _app.dispatch(Consts::EVENT_INTRO_PLAYED);
  checkReload();
}

// Whichever comes last of the round's exit and the farm's reload carries it out.
void SeaController::checkReload() {
  if (_seaGame && _seaGame->exiting) return;
  if (!roundAlive_ || !_reloadComplete) return;
  if (const Ref<SeaGame> game = std::exchange(_seaGame, nullptr)) {
    game->removeEventListeners(this);
    game->destory();
  }
  if (const Ref<SeaModel> model = std::exchange(_roundModel, nullptr)) model->removeEventListeners(this);
  roundAlive_ = false;
  if (!_model) {
    letGo();
    return;
  }
  later(kIndexDelay, [this] {
    if (_model) _model->reqIndex();
  });
}

}  // namespace tillora
