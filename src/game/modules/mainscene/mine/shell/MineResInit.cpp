/*
 * Covers the screen, exchanges the two sets of textures and modules, and reports the end of each
 * direction by an event. Entering is a single chain: unload the farm, load the mine, dispatch.
 * Leaving is longer, because two farm textures load one after the other and the modules must then
 * draw the background before the farm's own events may go out. The cover is put up and taken down
 * by separate calls, and the load progress reaches its bar only while it exists.
 */
#include "game/modules/mainscene/mine/shell/MineResInit.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr char kFarmMusic[] = "res/music/main.mp3";
constexpr char kFarmNightMusic[] = "res/music/main_night.mp3";
constexpr char kTip[] = "加载不消耗网络流量,请放心使用!";
constexpr double kTipSize = 18;
constexpr double kTipLift = 24;

}  // namespace

void MineResInit::addCover() {
  stage().gpuStage().setTouchable(false);
  // Touches are blocked again on a repeated call, but a standing cover is not built twice.
  if (black_) return;
  const double scale = Consts::GLINT_SCREEN_SCALE;
  black_ = app_.appStage()->addChild(make<Shape>());
  black_->graphics().beginFill(0x000000).drawRect(0, 0, StageInstance::width, StageInstance::height).endFill();

  bar_ = app_.appStage()->addChild(art::clip("ProgressBarClass"));
  bar_->setScale(scale);
  bar_->setMouseEnabled(false);
  bar_->setMouseChildren(false);
  const Rect bounds = bar_->bounds();
  // Shifts the bar by the distance from the centre of its bounds to the centre of the screen, so
  // art whose origin is not its middle is still centred. On a width of 960 with the bounds centred
  // at 150, x grows by 330.
  bar_->setPosition(StageInstance::width / 2 - bounds.center().x + bar_->x(),
                    StageInstance::height / 2 - bounds.center().y + bar_->y());
  bar_->clip("progressBar").gotoAndStop(1);

  tip_ = app_.appStage()->addChild(
      make<TextField>(TextFormat{.font = EmbedFont::fontName, .size = kTipSize * scale, .color = 0xFFFFFF}, kTip));
  tip_->setAutoSize(AutoSize::Left);
  tip_->setMouseEnabled(false);
  // Needs the auto-sized width and the bar's final position, so it comes after both.
  tip_->setPosition((StageInstance::width - tip_->width()) / 2, bar_->y() + bar_->height() - kTipLift * scale);
}

void MineResInit::removeCover() {
  stage().gpuStage().setTouchable(true);
  for (const Ref<DisplayObject>& piece :
       {Ref<DisplayObject>(black_), Ref<DisplayObject>(bar_), Ref<DisplayObject>(tip_)}) {
    if (piece) piece->removeFromParent();
  }
  // Cleared pieces let the next addCover build a new cover and make a late loadProgress do
  // nothing.
  black_ = nullptr;
  bar_ = nullptr;
  tip_ = nullptr;
}

// Movie clip frames count from 1, so a ratio of 0 still gives frame 1; 0.5 gives 50, and 1.5 is
// held at 100.
int MineResInit::progressFrame(double ratio) { return std::clamp(toInt(ratio * 100), 1, 100); }

void MineResInit::loadProgress(double ratio) {
  if (bar_) bar_->clip("progressBar").gotoAndStop(progressFrame(ratio));
}

void MineResInit::initMineRes() {
  // The order matters: the farm's modules are unloaded before its textures are disposed, and the
  // mine's load starts only after both.
  app_.unfreezeMainScene();
  for (const char* name : kFarmModulesOut) app_.unloadModule(name);
  FarmAssetsManager::disposeMainTexture();
  FarmAssetsManager::disposeSubTexture();
  FarmAssetsManager::loadMineTexture(strong(this, [this] { dispatch(INIT_COMPLETE); }),
                                     strong(this, &MineResInit::loadProgress));
}

void MineResInit::disposeMineRes() {
  app_.playMusic(app_.appData().night ? kFarmNightMusic : kFarmMusic);
  // The main texture starts loading only when the sub texture is done. Only the main load reports
  // progress, so the bar does not move during the first one.
  FarmAssetsManager::loadSubTexture(strong(this, [this] {
    FarmAssetsManager::resLoadComplete = false;
    FarmAssetsManager::loadMainTexture(strong(this, &MineResInit::onMainTextureLoaded),
                                       strong(this, &MineResInit::loadProgress));
  }));
}

// The controller drops the swapper on DISPOSE_COMPLETE, so it holds itself until the farm's background is drawn.
void MineResInit::onMainTextureLoaded() {
  holdUntilFarm_ = this;
  dispatch(DISPOSE_COMPLETE);
  // Listening starts before the modules load, so a background completed during the loading is not
  // missed.
  app_.addEventListener(Consts::EVENT_BACKGROUND_COMPLETE, this, &MineResInit::onFarmBackground);
  for (const char* name : kFarmModulesIn) app_.loadModule(name);
  FarmAssetsManager::disposeMineTexture();
}

void MineResInit::onFarmBackground() {
  app_.removeEventListener(Consts::EVENT_BACKGROUND_COMPLETE, this, &MineResInit::onFarmBackground);
  app_.dispatch(Consts::ENTER_CARTOON_PLAYED, true);
  app_.dispatch(Consts::EVENT_INTRO_PLAYED);
  // Must stay last: giving up this reference may destroy the object, so no member may be used
  // after it.
  holdUntilFarm_ = nullptr;
}

}  // namespace tillora
