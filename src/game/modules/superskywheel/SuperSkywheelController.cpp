#include "game/modules/superskywheel/SuperSkywheelController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/ModuleSuperSkywheel.h"
#include "game/modules/superskywheel/SuperSkyWheelDialogView.h"
#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/SuperSkywheelView.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr char kReadFailed[] = "网络通信异常，请稍候再试。";
constexpr double kFadeTime = 0.5;
constexpr int kRead = 1;
constexpr int kFailed = 2;

bool musicOn() { return Cookies::getObject("musicOn").truthy(); }

}  // namespace

SuperSkywheelController::SuperSkywheelController(IFarmApplication& app) : app_(app) {}

template <class Handler>
auto SuperSkywheelController::forThisOpening(Handler handler) {
  return strong(this, [this, handler, opening = opening_]() mutable {
    if (opening == opening_) (this->*handler)();
  });
}

void SuperSkywheelController::initCtler(ModuleSuperSkywheel& module, bool fromGame) {
  if (fading_) finishFade();  // A close still fading ends before the new opening starts.
  inshowing_ = true;
  ++openings_;
  ++opening_;
  fromGame_ = fromGame;
  module_ = &module;
  model_ = make<SuperSkywheelModel>(app_);
  app_.removeEventListeners(Consts::EVENT_CLOSE_SHOP, this);
  app_.addEventListener(Consts::EVENT_CLOSE_SHOP, this, &SuperSkywheelController::onShopClosed);
  EventRecorder::startARequest(EventRecorder::SKYWHEEL);
  model_->getSkywheelInfo(forThisOpening(&SuperSkywheelController::onWheelRead),
                          forThisOpening(&SuperSkywheelController::onReadFailed));
}

void SuperSkywheelController::onWheelRead() {
  const bool shown = fromGame_ || model_->freeLotteryTimes() == 1;
  if (shown) {
    container_ = make<SuperSkyWheelDialogView>();
    container_->setName("SuperSkyWheelDialogView");
    assets_ = make<SuperSkywheelAssets>(app_);
    assets_->initAssets(forThisOpening(&SuperSkywheelController::onAssetsLoaded),
                        forThisOpening(&SuperSkywheelController::onAssetsFailed));
  } else {
    close();
  }
  EventRecorder::recordSkyWheelEvent(kRead, fromGame_ ? 2 : 1);
}

void SuperSkywheelController::onAssetsLoaded() {
  showSkywheel();
  app_.closeBag();
  if (musicOn()) app_.setMusic(true, Consts::MUSIC_SKY);
}

// The wheel cannot be put up without its prizes: as a failed read, but it has been reported already.
void SuperSkywheelController::onAssetsFailed() {
  container_ = nullptr;  // Never shown.
  if (assets_) std::exchange(assets_, nullptr)->dispose();
  app_.hideLoading("all");
  closeAlert();
  close();
}

void SuperSkywheelController::showSkywheel() {
  app_.showActivityEnter(false);
  app_.lockMainLayer(true);
  container_->addEventListener(Event::REMOVED_FROM_STAGE, this, &SuperSkywheelController::onTakenAway);
  app_.popUpWin(container_, {}, forThisOpening(&SuperSkywheelController::onPoppedUp));
}

// A window that clears the GPU pop-up layer, as the sea hub does when it opens, takes the wheel's screen with the rest.
// Once the removal is over, a wheel that did not close itself ends its opening, so that the farm behind it is not left
// locked. The activity entry and the screen now belong to that window; the music comes back as at a close, unless
// that window has started its own, as the mine does in the same turn.
void SuperSkywheelController::onTakenAway(Event& event) {
  if (!inshowing_ || event.target().get() != container_.get()) return;
  setTimeout(this, 0, [this, opening = opening_] {
    if (opening == opening_) endTakenAway();
  });
}

void SuperSkywheelController::endTakenAway() {
  if (!inshowing_ || !container_ || container_->isOnStage()) return;
  inshowing_ = false;
  ++opening_;
  if (app_.musicName() == Consts::MUSIC_SKY) restoreMusic();
  app_.dispatch(Consts::CLOSE_SKY_WHEEL);
  destory();
}

void SuperSkywheelController::onPoppedUp() {
  if (!container_) return;
  if (!view_) {
    view_ = make<SuperSkywheelView>(assets_, model_);
    view_->addEventListener(SuperSkywheelView::WHEEL_CLICK, this, &SuperSkywheelController::onWheelClick);
    view_->addEventListener(SuperSkywheelView::WHEEL_ANIM_START, this, &SuperSkywheelController::onAnimStart);
    view_->addEventListener(SuperSkywheelView::WHEEL_ANIM_COMPLETE, this, &SuperSkywheelController::onAnimComplete);
    view_->addEventListener(SuperSkywheelView::WHEEL_ROLL_FAILED, this, &SuperSkywheelController::onRollFailed);
  }
  if (!panels_) {
    panels_ = make<SuperSkywheelPanels>(this, model_, assets_);
    panels_->addEventListener(SuperSkywheelPanels::CLOSE_BTN_CLICK, this, &SuperSkywheelController::onCloseClicked);
    panels_->addEventListener(SuperSkywheelPanels::CLOSE_ONEAGAIN_PANEL, this,
                              &SuperSkywheelController::onOneAgainClosed);
    panels_->addEventListener(SuperSkywheelPanels::GAIN_REWARD, this, &SuperSkywheelController::onGainReward);
    if (model_->freeLotteryTimes() > 0) panels_->setCloseBtnVisible(false);
  }
  container_->addChild(view_);
  // Above the GPU tree, below the game's own dialogs, spinner and tips.
  const Ref<Stage>& stage = StageInstance::stage;
  const Ref<Sprite> root = app_.appStage();
  if (root && root->parent() == stage.get()) {
    stage->addChildAt(panels_, stage->getChildIndex(root));
  } else {
    stage->addChild(panels_);
  }
  panels_->setVisible(true);
  app_.hideLoading("all");
  panels_->showOneAgainPanel();
  app_.showLoginView(false);
}

void SuperSkywheelController::onReadFailed() {
  app_.hideLoading("all");
  closeAlert();
  EventRecorder::recordSkyWheelEvent(kFailed, fromGame_ ? 2 : 1);
  close();
}

void SuperSkywheelController::closeAlert() {
  if (fromGame_) app_.showAlert(kReadFailed);
}

void SuperSkywheelController::onWheelClick() {
  if (panels_ && !panels_->isPanelInShowing()) panels_->showOneAgainPanel();
}

void SuperSkywheelController::onAnimStart() {
  if (!panels_) return;
  panels_->setCloseBtnVisible(false);
  panels_->setHandbookBtnVisible(false);
}

void SuperSkywheelController::onAnimComplete() {
  if (!panels_ || !model_) return;
  panels_->setNativeVisible(true);
  panels_->showRewardPanel(model_->currAwardList());
  if (!model_->isGoldFingerChanged()) return;
  model_->setGoldFingerChanged(false);
  model_->getSkywheelInfo(forThisOpening(&SuperSkywheelController::onReread),
                          forThisOpening(&SuperSkywheelController::onReadFailed));
}

// A roll that keeps failing must not keep the player on the wheel, free roll or not.
void SuperSkywheelController::onRollFailed() {
  if (panels_) panels_->setCloseBtnVisible(true);
}

void SuperSkywheelController::onReread() {
  if (!view_) return;
  view_->setSkyWheelLotteryItems(model_->bigWheelGifts(), model_->smallWheelGifts());
  app_.hideLoading("all");
}

void SuperSkywheelController::onCloseClicked() { close(); }

void SuperSkywheelController::onOneAgainClosed() {
  if (view_) view_->playHandMc();
}

void SuperSkywheelController::onGainReward() {
  if (panels_) panels_->showRewGainAni();
}

void SuperSkywheelController::onShopClosed() {
  if (inshowing_ && panels_) panels_->showPayPanel();
}

void SuperSkywheelController::restoreMusic() {
  if (fromGame_ && musicOn()) app_.setMusic(true, app_.appData().night ? Consts::MUSIC_MAIN_NIGHT : Consts::MUSIC_MAIN);
}

void SuperSkywheelController::close() {
  if (!inshowing_) return;
  inshowing_ = false;
  ++opening_;  // Whatever of this opening is still under way finds it over.
  restoreMusic();
  if (container_ && fromGame_) {
    app_.showActivityEnter(true);
    if (panels_) {
      panels_->closeCurrentPanel();
      panels_->setVisible(false);
    }
    fading_ = true;
    tween(container_, kFadeTime).alpha(0).onComplete(strong(this, [this, opening = opening_] {
      if (fading_ && opening == opening_) finishFade();
    }));
    app_.dispatch(Consts::CLOSE_SKY_WHEEL);
    return;
  }
  if (container_) {
    app_.removePopUpWin(container_);
    app_.dispatch(Consts::CLOSE_SKY_WHEEL);
    return destory();
  }
  app_.dispatch(Consts::CLOSE_SKY_WHEEL);
}

// The pop-up manager holds the container until it is taken down, so a faded one is taken down too, silently; the
// destruction takes it off at once, so its zoom-out is not seen.
void SuperSkywheelController::finishFade() {
  fading_ = false;
  if (container_) app_.removePopUpWin(container_, {}, false);
  destory();
}

void SuperSkywheelController::destory() {
  inshowing_ = false;
  fading_ = false;
  if (!module_) return;
  app_.removeEventListeners(Consts::EVENT_CLOSE_SHOP, this);
  app_.lockMainLayer(false);
  app_.hideLoading("all");
  app_.showLoginView(true);
  if (panels_) {
    panels_->removeEventListeners(this);
    panels_->dispose();
    std::exchange(panels_, nullptr)->removeFromParent();
  }
  if (view_) {
    view_->removeEventListeners(this);
    view_->removeFromParent();
    std::exchange(view_, nullptr)->dispose();
  }
  if (assets_) std::exchange(assets_, nullptr)->dispose();
  if (container_) {
    container_->removeFromParent();
    std::exchange(container_, nullptr)->dispose();
  }
  module_ = nullptr;
  model_ = nullptr;
}

}  // namespace tillora
