/*
 * Decides whether the tutorial runs and, if so, drives its overlay from tap to tap. A returning
 * player gets both events at once and no overlay. Otherwise the overlay is made up front, put on
 * the stage when the cartoon has played, and faded out by the tap after the last step. Completion
 * and logout both end in destory, which also drops the reference that keeps the controller alive.
 */
#include "game/modules/mainscene/intro/NewPlayerIntroController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/intro/NewPlayerIntroView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Run.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kFadeSeconds = 0.5;

// The login module, which makes the controller, is unloaded before the tutorial begins.
struct RunningTutorial {
  Ref<NewPlayerIntroController> controller;
};

}  // namespace

void NewPlayerIntroController::init() {
  if (!app_.appData().isNewApp) {
    app_.dispatch(Consts::INTRO_INIT_COMPLETE);
    app_.dispatch(Consts::EVENT_INTRO_PLAYED);
    return;
  }

  // The earlier tutorial must go before this one is stored, because its destory clears the shared
  // slot.
  if (auto earlier = perRun<RunningTutorial>().controller) earlier->destory();
  perRun<RunningTutorial>().controller = this;
  EventRecorder::setReportFlag(EventRecorder::SHOW_NEW_PLAYER);
  app_.showActivityEnter(false);
  app_.addEventListener(Consts::ENTER_CARTOON_PLAYED, this, &NewPlayerIntroController::begin);
  app_.addEventListener(Consts::EVENT_LOGOUT, this, &NewPlayerIntroController::destory);

  overlay_ = make<NewPlayerIntroView>();
  overlay_->setScale(Consts::GLINT_SCREEN_SCALE);
  // Attached before initialze, which raises the event from within the call.
  overlay_->addEventListener(Event::COMPLETE, this, [this] { app_.dispatch(Consts::INTRO_INIT_COMPLETE); });
  overlay_->initialze();
}

void NewPlayerIntroController::begin() {
  StageInstance::glintRoot->addChild(overlay_);
  overlay_->addEventListener(TouchEvent::TOUCH, this, &NewPlayerIntroController::onTouch);
  overlay_->gotoStep();
  // Written as the first step appears, so a tutorial broken off later has already left its mark.
  Cookies::setObject("isNewApp_" + app_.hostPlayer()->uin, false);
}

void NewPlayerIntroController::onTouch(TouchEvent& touch) {
  if (!touch.ended()) return;
  // Step 0 is already showing, so the first tap leads to step 1, the seventh to step 7 with the
  // closing sound, and the eighth starts the fade.
  if (++step_ > NewPlayerIntroView::LAST_STEP) {
    tween(overlay_, kFadeSeconds).alpha(0).onComplete(strong(this, &NewPlayerIntroController::onFadedOut));
    return;
  }
  FarmAssetsManager::playSound(step_ == NewPlayerIntroView::LAST_STEP ? Consts::SOUND_INTOR_FINISH
                                                                      : Consts::SOUND_SWITCH_MENU);
  overlay_->gotoStep(step_);
}

void NewPlayerIntroController::onFadedOut() {
  destory();
  app_.dispatch(Consts::EVENT_INTRO_PLAYED);
}

void NewPlayerIntroController::destory() {
  // The overlay doubles as the sign of a running tutorial: for a returning player, or on a second
  // call, there is nothing to undo.
  if (!overlay_) return;
  app_.removeEventListeners(this);
  killTweensOf(overlay_);
  std::exchange(overlay_, nullptr)->removeFromParent(true);
  // Comes last, since this may be the reference that keeps the object alive.
  perRun<RunningTutorial>().controller = nullptr;
}

}  // namespace tillora
