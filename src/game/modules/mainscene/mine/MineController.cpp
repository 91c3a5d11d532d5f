/*
 * Takes the player into the mine and back out. On the way in, a swapper loads the mine's resources
 * behind a cover, and its completion event builds the view, fills the facade and may start the
 * guide. On the way out the view goes first, then a new swapper disposes of the resources. The
 * model lasts as long as the controller, while the view is made anew for each visit. init has to
 * run before the other calls, as they use the entrance and the guide it makes.
 */
#include "game/modules/mainscene/mine/MineController.h"

#include "game/app/ConstsEvent.h"
#include "game/app/GlobalModel.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineEntranceController.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/shell/MineGuideController.h"
#include "game/modules/mainscene/mine/shell/MineResInit.h"
#include "runtime/core/Run.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

constexpr char kMineMusic[] = "res/mine/sounds/bgm.mp3";

// The controller of the mine that the player is in, or is going into or out of. The farm's main scene, which made
// it, is unloaded on the way in.
struct Travelling {
  Ref<MineController> controller;
};

Travelling& travelling() { return perRun<Travelling>(); }

void clearPopUpLayer() {
  if (GlintPopUpManager::layer) GlintPopUpManager::layer->removeChildren(true);
}

}  // namespace

MineController::MineController(IFarmApplication& app) : app_(app), model_(make<MineModel>(app)) {
  DreamyArenaModel& training = DreamyArenaModel::getInstance();
  training.setApp(app);
  // The arena model is shared, so it works on the mine model of the controller made last.
  training.setMineModel(model_);
}

void MineController::init(const Ref<gpu::Sprite>& farmLayer) {
  entrance_ = make<MineEntranceController>(*this, app_, farmLayer);
  guide_ = make<MineGuideController>(model_, app_);
  MineCfg::initMineCfg();
}

void MineController::showMineEntranceView() { entrance_->showEntranceView(); }

void MineController::enterGame() {
  GlobalModel::game_place = 1;
  clearPopUpLayer();
  // A swapper means a transfer is under way, a view that the player is inside. In either case no
  // second transfer starts, though the music and the calls around it are still repeated.
  if (!swapper_ && !view_) {
    travelling().controller = this;
    swapper_ = make<MineResInit>(app_);
    // The listener and the cover are in place before loading starts, so neither the completion
    // event nor the first change on screen can slip past them.
    swapper_->addEventListener(MineResInit::INIT_COMPLETE, this, &MineController::onResInitComplete);
    swapper_->addCover();
    swapper_->initMineRes();
  }
  app_.showActivityEnter(false);
  app_.closeBag();
  app_.playMusic(kMineMusic);
}

void MineController::onResInitComplete() {
  if (swapper_) {
    swapper_->removeCover();
    swapper_->removeEventListener(MineResInit::INIT_COMPLETE, this, &MineController::onResInitComplete);
    swapper_ = nullptr;
  }
  if (!view_) {
    view_ = make<MineView>(app_, model_);
    view_->initiialize();
    view_->addEventListener(MineView::QUIT_MINE, this, &MineController::exitGame);
  }
  view_->loadGameResource();
  if (const Ref<MineAPI>& facade = app_.getMineAPI()) {
    // Done on each arrival, because the facade holds the view weakly and the last visit's view is
    // gone.
    facade->initMineAPI(view_, model_);
    if (const Ref<MineView> scene = facade->getMineView()) scene->updateRedPoint();
  }
  if (model_->guideFlag == 1) guide_->startGuide(view_);
  // Raised last, so that listeners find the view built and the facade filled.
  app_.dispatch(ConstsEvent::EVENT_ENTER_MY_MINE);
}

void MineController::exitGame() {
  GlobalModel::game_place = 0;
  clearPopUpLayer();
  if (view_) {
    view_->removeEventListener(MineView::QUIT_MINE, this, &MineController::exitGame);
    // The member is emptied before the view is destroyed, so code that runs during destory already
    // sees no view.
    std::exchange(view_, nullptr)->destory();
  }
  swapper_ = make<MineResInit>(app_);
  swapper_->addEventListener(MineResInit::DISPOSE_COMPLETE, this, &MineController::onResDisposeComplete);
  swapper_->addCover();
  swapper_->disposeMineRes();
  // Ends the guide but keeps the object, which the next visit uses again.
  guide_->dispose();
  app_.showActivityEnter(true);
  app_.dispatch(ConstsEvent::EVENT_EXIT_MY_MINE);
}

// The swapper holds itself until the farm is back; this controller's part ends here.
void MineController::onResDisposeComplete() {
  if (swapper_) {
    swapper_->removeCover();
    swapper_->removeEventListener(MineResInit::DISPOSE_COMPLETE, this, &MineController::onResDisposeComplete);
    swapper_ = nullptr;
  }
  // Clears the slot only if it still names this controller, and does so last, because that
  // reference may be what keeps it alive.
  if (travelling().controller == this) travelling().controller = nullptr;
}

}  // namespace tillora
