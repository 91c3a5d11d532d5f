/*
 * Drives a sea game through countdown, play, pause, time-out and teardown by switching timers,
 * touch listeners and a set of flags. readyGame resets the round and starts a timer whose fourth
 * tick calls enterGame; from then on pauseGame and continueGame must mirror each other, since what
 * one stops the other has to restart. A set countdownTimer_ sends both down a shorter branch, as
 * play has not begun. overGame is a pause without a panel, which addTime can undo. exitGame
 * empties the round behind the cover, and destory later lets go of the listeners, timers and
 * layers.
 */
#include "game/modules/mainscene/sea/game/SeaGame.h"

#include <numbers>

#include "game/app/CommonEvent.h"
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/TabButton.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaFishPathFactory.h"
#include "game/modules/mainscene/sea/game/SeaResouceLoadManager.h"
#include "game/modules/mainscene/sea/game/TouchPoint.h"
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"
#include "game/modules/mainscene/sea/gun/GunBullet.h"
#include "game/modules/mainscene/sea/gun/GunSpark.h"
#include "game/modules/mainscene/sea/gun/SeaGun.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EffHelper.h"
#include "game/utils/Utils.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Ticks 1, 2 and 3 show the pictures 3, 2 and 1; tick 4 shows "go" and starts play.
constexpr int kCountdownTicks = 4;
constexpr double kSecond = 1000;
constexpr double kPanelExitDelay = 100;
// Milliseconds after the app is activated during which the pause panel's back button is still
// ignored.
constexpr double kActiveAgain = 300;
constexpr double kExitSeconds = 3;
constexpr char kNoDelayLeft[] = "您的两次延时机会已用完啦!";

}  // namespace

// The model is held weakly, so the methods here lock it and must cope with its being gone. A
// screen scale of zero or less falls back to 1.
SeaGame::SeaGame(IFarmApplication& app, const Ref<SeaModel>& model)
    : app_(app), model_(model), scale_(Consts::GLINT_SCREEN_SCALE > 0 ? Consts::GLINT_SCREEN_SCALE : 1) {}

void SeaGame::init() {
  EventDispatcher::init();
  device().addEventListener(Device::ACTIVATE, this, &SeaGame::onActivate);
  device().addEventListener(Device::DEACTIVATE, this, &SeaGame::onDeactivate);
}

// The path grid is laid from the stage size before the round is built, because the paths drawn
// later read their cell size and row limits from it.
void SeaGame::initiialize() {
  showCover();
  SeaFishPathFactory::createRectArea();
  app_.dispatch(Consts::INIT_SEAGAME, Ref<SeaGame>(this), true);
}

// The ready step, at the end of the build.
void SeaGame::readyGame() {
  const Ref<SeaModel> model = model_.lock();
  if (!model) return;
  countdownTimer_ = make<Timer>(this, kSecond, kCountdownTicks);
  countdownTimer_->addEventListener(Timer::TIMER, this, &SeaGame::onCountdownTick);
  app_.dispatch(Consts::READY_SEAGAME, Ref<SeaGame>(this), true);

  model->killStarFishNum = model->killTimeFishNum = 0;
  model->alreadyDelayTime = 0;
  model->curScore = 0;
  model->totalScore = 0;
  model->clearScoreByC();
  model->countGameTime = model->gameLoopTime;
  model->pauseGameTime = 0;
  // A pause still open from an earlier round would otherwise be added to this round's
  // pauseGameTime by the next continueGame.
  pausedAt_.reset();
  if (scoreBar_) scoreBar_->setScore(0);
  over_ = firing_ = exiting = paused_ = begun_ = false;
  // The list is swapped for an empty one before the loop, so a handler that runs during a removal
  // finds no half-emptied list and cannot upset the iteration. The same pattern is used for the
  // bullets, the explosions and in the teardown.
  for (const Ref<SeaFish>& fish : std::exchange(fishs_, {})) fish->removeFromParent(true);
  for (const Ref<GunBullet>& bullet : std::exchange(bullets_, {})) bullet->removeFromParent(true);
  for (auto& [key, spark] : std::exchange(bombs_, {})) spark->removeFromParent(true);
  secondWaves_.clear();
  // Puts an empty map in place whether the optional held old sizes or had been reset by destory.
  SeaFish::fishSize().emplace();

  // The skills stay dead through the countdown; enterGame makes them touchable again.
  for (const Ref<SeaSkill>& skill : skills_) {
    if (skill) skill->setTouchable(false);
  }
  if (gun_) gun_->setRotation(std::numbers::pi / 2);
  if (nextTarget_) nextTarget_->setData(model->compareScore());
  countdownTimer_->start();
}

// The picture's number is kCountdownTicks minus the tick: tick 1 gives "sea.start.3", tick 3 gives
// "sea.start.1". START_SEAGAME goes out on all four ticks, not once.
void SeaGame::onCountdownTick() {
  if (!countdownTimer_) return;
  const int tick = countdownTimer_->currentCount();
  app_.dispatch(Consts::START_SEAGAME, Ref<SeaGame>(this), true);
  if (tick == 1) FarmAssetsManager::playSeaSoundEff("gemFly");
  if (tick < kCountdownTicks) {
    showStartPicture("sea.start." + std::to_string(kCountdownTicks - tick), 1, 0.5, 2);
    return;
  }
  clearTimer(countdownTimer_);
  showStartPicture("sea.start.go", 0.5, 1, 4);
  enterGame();
}

// Rises from its foot with a spring, then grows as it fades. The last takes all four away.
void SeaGame::showStartPicture(const std::string& name, double entry, double exitSeconds, double exitScale) {
  if (!uiLayer_) return;
  const Ref<GlintImage> picture = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name));
  if (!picture) return;
  picture->setName(name);
  picture->setTouchable(false);
  // Holds the picture's horizontal scale, not a width in pixels. It is also the vertical scale to
  // grow to, so the picture ends undistorted, and the base of the exit: a scale of 0.5 with
  // exitScale 4 ends at 2.
  const double width = picture->scaleX();
  const Rect local = picture->localBounds();
  // With the pivot at the middle of the bottom edge, growing scaleY from 0 lifts the picture
  // upward from a fixed foot.
  picture->setPivot(local.x + local.width / 2, local.y + local.height);
  picture->setScale(width, 0);
  picture->setPosition(StageInstance::width / 2, StageInstance::height / 2);
  uiLayer_->addChild(picture);
  // Faded pictures stay on the layer, invisible, until "go" is done. Picture 1 needs 1 + 0.5
  // seconds and starts a second before "go", which needs 0.5 + 1, so "go" finishes last and can
  // clear the whole list.
  startPictures_.push_back(picture);
  const bool last = name == "sea.start.go";
  tween(picture, entry)
      .scaleY(width)
      .ease(Ease::ElasticOut)
      .onComplete(weak(this, [this, picture, width, exitSeconds, exitScale, last] {
        FarmAssetsManager::playSeaSoundEff("gemFly");
        tween(picture, exitSeconds).alpha(0).scale(width * exitScale).onComplete(weak(this, [this, last] {
          if (!last) return;
          for (const Ref<DisplayObject>& shown : std::exchange(startPictures_, {})) shown->removeFromParent(true);
        }));
      }));
}

// The start of play.
void SeaGame::enterGame() {
  const Ref<SeaModel> model = model_.lock();
  if (!model || !gameLayer_) return;
  // The flag keeps enterFrame from being added twice; destory clears it when it drops the
  // listeners.
  if (!inFrameLoop_) {
    inFrameLoop_ = true;
    gameLayer_->addEventListener(Event::ENTER_FRAME, this, &SeaGame::enterFrame);
  }
  app_.dispatch(Consts::ENTER_SEAGAME, Ref<SeaGame>(this), true);
  listenToLayerTouches(true);
  model->curScore = 0;
  model->isGetOneCard = false;
  model->fanPaiID = 0;
  // Clamped before the cast, since a negative time would wrap to a huge unsigned countdown.
  if (timeBar_) timeBar_->startCountdown(static_cast<uint32_t>(std::max(0, model->gameLoopTime)));
  gaming_ = firing_ = true;

  makeNormalFish();
  makeNormalFish();
  // The interval between schools is drawn once here, 2 or 3 seconds with equal chance, and is not
  // drawn again for later schools.
  normalFishTimer_ = make<Timer>(this, randomNumber() < 0.5 ? 2000 : 3000);
  normalFishTimer_->addEventListener(Timer::TIMER, this, &SeaGame::makeNormalFish);
  normalFishTimer_->start();
  createEventFish();
  createTimeFish();
  if (model->todayStar < 20) createStarFish();
  // Loops over a copy, so a fish that leaves fishs_ during the call does not invalidate the
  // iteration. The pause and resume loops do the same.
  for (const Ref<SeaFish>& fish : std::vector(fishs_)) fish->continueMove();

  createMarkers();
  for (const Ref<SeaSkill>& skill : skills_) {
    if (!skill) continue;
    skill->setTouchable(true);
    skill->showLight();
  }
  fireTarget_ = make<TouchPoint>(StageInstance::width / 2, StageInstance::height / 2);
  canFire_ = true;
  clearTimer(fireTimer_);
  // Keeps the firing interval at 1 ms or more, even if the model gives zero or a negative value.
  fireTimer_ = make<Timer>(this, std::max(1.0, model->attackSpeed()));
  fireTimer_->addEventListener(Timer::TIMER, this, &SeaGame::onFireTimer);
  fireTimer_->start();
  firing_ = begun_ = true;
}

// Repeated calls with the same value do nothing, so listeners never pile up. Without the layers it
// returns and leaves the flag as it was, which is why destory calls it before dropping them.
void SeaGame::listenToLayerTouches(bool on) {
  if (on == touchesOn_ || !backgroundLayer_ || !fishLayer_) return;
  touchesOn_ = on;
  for (const Ref<gpu::Sprite>& layer : {backgroundLayer_, fishLayer_}) {
    if (on) {
      layer->addEventListener(TouchEvent::TOUCH, this, &SeaGame::onLayerTouch);
    } else {
      layer->removeEventListeners(TouchEvent::TOUCH, this);
    }
  }
}

// Only stops the timers and keeps the objects, so that startSpawnTimers can start the same ones
// again.
void SeaGame::stopSpawnTimers() {
  for (const Ref<Timer>& timer : {starFishTimer_, timeFishTimer_, eventFishTimer_, normalFishTimer_}) {
    if (timer) timer->stop();
  }
}

void SeaGame::startSpawnTimers() {
  for (const Ref<Timer>& timer : {starFishTimer_, timeFishTimer_, eventFishTimer_, normalFishTimer_}) {
    if (timer) timer->start();
  }
}

void SeaGame::pauseGame(bool showPanel) {
  if (!backgroundLayer_ || exited_) return;
  // The round's end stops play too, but only a pause counts as time paused.
  if (!over_ && !pausedAt_) pausedAt_ = loop().now();
  // During the countdown the fire timer, clock and layer touches are not running yet, so only the
  // countdown itself is halted.
  if (countdownTimer_) {
    paused_ = true;
    firing_ = false;
    countdownTimer_->stop();
    if (showPanel) showPausePanel();
    return;
  }
  if (timeBar_ && timeBar_->timer) timeBar_->timer->stop();
  if (fireTimer_) fireTimer_->stop();
  gaming_ = firing_ = false;
  paused_ = true;
  listenToLayerTouches(false);
  for (const Ref<SeaFish>& fish : std::vector(fishs_)) fish->pauseMove();
  for (const Ref<SeaSkill>& skill : skills_) {
    if (skill && skill->tweener) skill->tweener->pause();
  }
  if (fullScreenCountdown_) fullScreenCountdown_->pauseCount();
  stopSpawnTimers();
  if (showPanel) showPausePanel();
}

void SeaGame::showPausePanel() {
  if (over_ || pausePanel_) return;
  pausePanel_ = art::clip("PauseUI");
  pausePanel_->setName("PauseUI");
  pausePanel_->setScale(scale_);
  panelClicksOn_ = false;
  // The callback compares this copy with pausePanel_, so a panel that was removed or replaced in
  // the meantime does not get its clicks switched on.
  const Ref<MovieClip> panel = pausePanel_;
  app_.popUpWin(panel, Utils::createNatModal, weak(this, [this, panel] {
                  if (pausePanel_ != panel) return;
                  panelClicksOn_ = true;
                  panel->addEventListener(MouseEvent::CLICK, this, &SeaGame::onPausePanelClick);
                }));
}

void SeaGame::onPausePanelClick(Event& click) {
  if (!panelClicksOn_ || !pausePanel_) return;
  std::string name;
  // Climbs from the clicked object towards the panel, so a click on a child inside a button still
  // counts as that button. A click elsewhere leaves the name empty and does nothing.
  for (Ref<DisplayObject> target = click.target().as<DisplayObject>(); target && target != pausePanel_;
       target = target->parent()) {
    if (target->name() == "backBtn" || target->name() == "exitBtn") {
      name = target->name();
      break;
    }
  }
  if (name == "backBtn") {
    if (!appActive_) return;
    removePause();
    continueGame();
  } else if (name == "exitBtn") {
    if (pauseBtn_) pauseBtn_->setTouchable(false);
    removePause();
    // The game is not resumed on this path: it stays paused until the event leads to the exit.
    later(kPanelExitDelay, [this] { dispatch(EXIT_SEA_GAME); });
  }
}

void SeaGame::removePause() {
  if (!pausePanel_) return;
  panelClicksOn_ = false;
  // The member is cleared before the window is taken down, so a repeated call returns at once.
  const Ref<MovieClip> panel = std::exchange(pausePanel_, nullptr);
  panel->removeEventListeners(this);
  app_.removePopUpWin(panel);
}

void SeaGame::continueGame() {
  if (!backgroundLayer_ || exited_) return;
  // Adds whole seconds only: a pause of 2900 ms counts as 2. After a time-out pausedAt_ is empty,
  // so the wait for extra time adds nothing.
  if (const std::optional<double> since = std::exchange(pausedAt_, std::nullopt)) {
    if (const Ref<SeaModel> model = model_.lock())
      model->pauseGameTime += static_cast<int>((loop().now() - *since) / kSecond);
  }
  if (pauseBtn_) pauseBtn_->setSelected(false);
  if (countdownTimer_) {
    paused_ = false;
    countdownTimer_->start();
    for (const Ref<SeaFish>& fish : std::vector(fishs_)) fish->continueMove();
    return;
  }
  gaming_ = firing_ = true;
  paused_ = false;
  if (timeBar_ && timeBar_->timer) timeBar_->timer->start();
  if (fireTimer_) fireTimer_->start();
  listenToLayerTouches(true);
  for (const Ref<SeaSkill>& skill : skills_) {
    if (skill && skill->tweener) skill->tweener->resume();
  }
  startSpawnTimers();
  rearmSpecialFish();
  for (const Ref<SeaFish>& fish : std::vector(fishs_)) fish->continueMove();
  // Takes one waiting mode off the queue, and only when none is running; the rest wait on.
  if (!fullScreen_ && !fullScreenQueue_.empty()) {
    const int next = fullScreenQueue_.front();
    fullScreenQueue_.pop_front();
    enterFullScreen(next);
  }
  if (fullScreenCountdown_) fullScreenCountdown_->continueCount();
}

void SeaGame::onTimeOut() { overGame(); }

// over_ must be set before pauseGame, which would otherwise start counting paused time.
void SeaGame::overGame() {
  over_ = true;
  pauseGame(false);
  begun_ = false;
  if (const Ref<SeaModel> model = model_.lock()) model->dispatch(SeaModel::GAME_OVER);
  app_.dispatch(Consts::OVER_SEAGAME, Ref<SeaGame>(this), true);
}

void SeaGame::addTime() {
  const Ref<SeaModel> model = model_.lock();
  if (!model || exited_) return;
  // With delayMaxTimes at 2, the calls that find 0 and 1 extensions used add time; the one that
  // finds 2 shows the dialog, whose callback reports the game.
  if (model->alreadyDelayTime >= static_cast<int>(model->delayMaxTimes)) {
    app_.showDialog(kNoDelayLeft,
                    weak(this,
                         [this] {
                           if (const Ref<SeaModel> model = model_.lock()) model->reportGame();
                         }),
                    true);
    return;
  }
  if (timeBar_) timeBar_->addTime(model->delayLength);
  ++model->alreadyDelayTime;
  model->countGameTime += static_cast<int>(model->delayLength);
  begun_ = true;
  // With over_ cleared, later pauses are timed and can show their panel again.
  over_ = false;
  continueGame();
}

void SeaGame::onActivate() {
  clearTimer(activeDelay_);
  activeDelay_ = setTimeout(this, kActiveAgain, [this] { appActive_ = true; });
}

void SeaGame::onDeactivate() {
  appActive_ = false;
  // Cancels a pending reactivation, which could otherwise mark the app active while it is in the
  // background.
  clearTimer(activeDelay_);
  if (pausePanel_ || over_ || exited_ || destroyed_) return;
  pauseGame(true);
}

void SeaGame::onUiTouch(TouchEvent& touch) {
  touch.stopPropagation();
  if (pauseBtn_ && touch.isOn(pauseBtn_)) {
    // The pause waits for the finger to lift with the button selected; continueGame deselects it.
    // Touches elsewhere on this layer set the pointer and go to the skills.
    if (touch.ended() && pauseBtn_->selected()) pauseGame();
    return;
  }
  firingPointer_ = touch.position;
  skillTouch(touch);
}

// Leaving.

void SeaGame::exitGame() {
  if (exited_) return;
  app_.dispatch(Consts::EXIT_SEAGAME, Ref<SeaGame>(this), true);
  exited_ = true;
  exiting = true;
  gaming_ = false;
  removePause();
  // The cover goes up before clearGame, so the player does not see the layers being emptied.
  showCover();
  clearGame();
  if (coverBar_) {
    MovieClip& bar = coverBar_->clip("progressBar");
    bar.gotoAndStop(1);
    // Runs the bar from frame 1 to 100 in 3 seconds, so 1.5 seconds in it stands at frame 50.
    // EXIT_GAME is raised and exiting cleared only at its end; without a bar both happen at once.
    Tween& progress =
        tween(Ref<Object>(&bar), kExitSeconds)
            .value(1, 100,
                   [bar = Ref<MovieClip>(&bar)](double frame) { bar->gotoAndStop(std::clamp(toInt(frame), 1, 100)); })
            .ease(Ease::Linear);
    progress.onComplete(strong(this, [this] {
      exitProgress_ = nullptr;
      exiting = false;
      if (const Ref<SeaModel> model = model_.lock()) model->dispatch(SeaModel::EXIT_GAME);
    }));
    exitProgress_ = Ref(&progress);
  } else {
    exiting = false;
    if (const Ref<SeaModel> model = model_.lock()) model->dispatch(SeaModel::EXIT_GAME);
  }
  // Comes after clearGame, so the fish and the emptied layers are gone before the textures are
  // disposed.
  SeaResouceLoadManager::disposeTexture();
  FarmAssetsManager::disposeSeaPoolTexture();
}

void SeaGame::clearGame() {
  clearTimer(countdownTimer_);
  stopSpawnTimers();
  clearTimer(starFishTimer_);
  clearTimer(timeFishTimer_);
  clearTimer(eventFishTimer_);
  clearTimer(normalFishTimer_);
  // Stopped but kept: enterGame or destory clears it.
  if (fireTimer_) fireTimer_->stop();
  if (powerBar_) std::exchange(powerBar_, nullptr)->removeFromParent(true);
  // The background and UI layers are left out and keep their children until destory removes the
  // game layer.
  for (const Ref<gpu::Sprite>& layer :
       {backEffectLayer_, fullEffectLayer_, fishLayer_, bulletLayer_, effectLayer_, floatLayer_, toolsLayer_}) {
    if (layer) layer->removeChildren(true);
  }
  for (const Ref<SeaFish>& fish : std::exchange(fishs_, {})) fish->dispose();
  bullets_.clear();
  bombs_.clear();
  secondWaves_.clear();
  touchFish_ = nullptr;
  if (SeaFish::fishSize()) SeaFish::fishSize()->clear();
}

void SeaGame::destory() {
  if (destroyed_) return;
  // Emptied first, so that leaving the current mode finds no other one waiting.
  fullScreenQueue_.clear();
  if (fullScreen_ || fullScreenType_ != 0) exitFullScreen();
  // Sent while the layers and HUD still exist, so listeners can still reach them.
  app_.dispatch(Consts::DESTORY_SEAGAME, Ref<SeaGame>(this), true);
  destroyed_ = true;
  gaming_ = false;
  if (gameLayer_) gameLayer_->removeEventListeners(this);
  inFrameLoop_ = false;
  if (uiLayer_) uiLayer_->removeEventListeners(this);
  listenToLayerTouches(false);
  device().removeEventListeners(this);
  clearTimer(activeDelay_);
  clearTimer(countdownTimer_);
  clearTimer(fireTimer_);
  clearTimer(dotCloudTimeout_);
  stopSpawnTimers();
  for (Ref<Timer>& delay : delays_) clearTimer(delay);
  delays_.clear();
  if (exitProgress_) std::exchange(exitProgress_, nullptr)->kill();
  for (const Ref<Animation>& flight : std::exchange(flights_, {})) flight->kill();
  removePause();
  if (pathMarker_) EffHelper::clearTween(pathMarker_);
  for (const Ref<SeaFish>& fish : std::exchange(fishs_, {})) fish->dispose();
  if (gun_) killTweensOf(gun_);
  if (bubbles_) {
    bubbles_->startdown(true);
    std::exchange(bubbles_, nullptr)->removeFromParent(true);
  }
  if (timeBar_) {
    timeBar_->removeEventListeners(this);
    std::exchange(timeBar_, nullptr)->removeFromParent(true);
  }
  skillMatrix_ = nullptr;
  removeAllEventListeners();
  if (gameLayer_) std::exchange(gameLayer_, nullptr)->removeFromParent(true);
  // Dropped last, after the steps above that need them. The null layers then turn late calls to
  // pauseGame, continueGame, enterGame and showStartPicture into no-ops.
  backgroundLayer_ = backEffectLayer_ = fullEffectLayer_ = fishLayer_ = effectLayer_ = toolsLayer_ = bulletLayer_ =
      floatLayer_ = uiLayer_ = nullptr;
  gun_ = nullptr;
  pauseBtn_ = nullptr;
  fishMarker_ = nullptr;
  pathMarker_ = nullptr;
  bullets_.clear();
  bombs_.clear();
  // These sizes are shared beyond this one game, so they are reset here for the next one to start
  // afresh.
  GunBullet::textureWidth() = GunBullet::textureHeight() = 0;
  SeaFish::fishSize().reset();
  removeCover();
}

}  // namespace tillora
