/*
 * Carries the tour from its art load to its removal. Starting it remembers the view and blocks GPU
 * touches until the art arrives; the loaded clips are then handed to a new overlay on the app
 * stage, which is sent to step 1. From there the overlay runs itself, and control returns here
 * through its COMPLETE event, through a failed worker dispatch or through disposal. Both endings
 * share one teardown, which tolerates being called when no tour exists.
 */
#include "game/modules/mainscene/mine/shell/MineGuideController.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/shell/MineGuide.h"
#include "game/services/resource/Resource.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

void setGpuTouch(bool on) { stage().gpuStage().setTouchable(on); }

}  // namespace

void MineGuideController::startGuide(const Ref<MineView>& mineView) {
  view_ = mineView;
  app_.showLoading(0, 0, true);
  setGpuTouch(false);
  const std::string url = MineCfg::getGuideQVFURL();
  // With no address to load from, an empty resource takes the same path as a finished load, so the
  // loading display is hidden in one place.
  if (url.empty()) return onArtLoaded(make<Resource>());
  app_.loadResource(url, strong(this, &MineGuideController::onArtLoaded), false);
}

void MineGuideController::onArtLoaded(const Ref<Resource>& art) {
  app_.hideLoading();
  const Ref<MovieClip> root = art && art->hasData() ? art->display().as<MovieClip>() : nullptr;
  const Ref<MineView> view = view_.lock();
  auto part = [&](std::string_view name) { return root ? root->getChildByName(name).as<MovieClip>() : nullptr; };
  const Ref<MovieClip> talk = part("mcTalk");
  const Ref<MovieClip> arrow = part("mcArrow");
  const Ref<MovieClip> light = part("mcLight");
  const Ref<MovieClip> light2 = part("mcLight2");
  // All four clips and the view are needed. The view is held weakly and may have gone while the
  // art loaded; in each such case touches come back, no overlay is made and guideFlag keeps its
  // value.
  if (!talk || !arrow || !light || !light2 || !view) return setGpuTouch(true);

  art_ = art;
  sceneAtStart_ = view->scenePosition();
  guide_ = make<MineGuide>(app_, model_, view);
  guide_->initComponents(talk, arrow, light, light2);
  guide_->addEventListener(MineGuide::COMPLETE, this, &MineGuideController::onGuideComplete);
  app_.appStage()->addChild(guide_);
  setGpuTouch(false);
  guide_->gotoStep(1);
  app_.addEventListener(SENT_WORKER_ERROR, this, &MineGuideController::onSentWorkerError);
}

// The tour scrolls the scene to what it points at where the screen's shape keeps that out of view; the player gets the
// scene back as it stood before.
void MineGuideController::onGuideComplete() {
  forgetGuide();
  model_->guideFlag = 0;
  if (const Ref<MineView> view = view_.lock()) view->setScenePosition(sceneAtStart_);
  setGpuTouch(true);
}

void MineGuideController::onSentWorkerError() {
  // Works once per tour: the first failed dispatch closes the open window, later ones pass
  // unheard.
  app_.removeEventListener(SENT_WORKER_ERROR, this, &MineGuideController::onSentWorkerError);
  if (guide_) guide_->onClosePanel();
}

void MineGuideController::dispose() { forgetGuide(); }

// The listener for failed dispatches goes with the tour, so that a later tour never reaches a forgotten overlay.
void MineGuideController::forgetGuide() {
  app_.removeEventListener(SENT_WORKER_ERROR, this, &MineGuideController::onSentWorkerError);
  if (!guide_) return;
  guide_->removeEventListener(MineGuide::COMPLETE, this, &MineGuideController::onGuideComplete);
  // Emptying guide_ before the removal means that code run by the removal already finds no tour,
  // and a second call stops at the check above.
  std::exchange(guide_, nullptr)->removeFromParent();
  art_ = nullptr;
}

}  // namespace tillora
