// The power play of a sea game: the skills aimed with the circle, the power gauge and the full-screen modes, and what
// every kill brings: its score and the stars that fly it to the bar, a time fish's seconds, a star fish's diamond and
// an event fish's mode.
#include <algorithm>

#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/effects/FullScreenBackground.h"
#include "game/modules/mainscene/sea/effects/ScoreEffect.h"
#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Handles what goes beyond a plain shot. Touches on a skill raise a circle that skillAttack sets
// off on release, and ticks and kills fill the power gauge until enterFullScreen starts mode 1.
// Only one full-screen mode runs at a time: requests made meanwhile wait in fullScreenQueue_, and
// exitFullScreen clears the old mode before it starts the next. fishDieByActtack is where a kill's
// rewards meet, and it can start a mode too.
constexpr double kSkillTime = 5000;
// setFireToTarget compares fullScreenType_ with this same 1 to fire five bullets, so the two must
// change together.
constexpr int kKillMode = 1;
// A looping sound plays this often at most; the mode stops it long before.
constexpr int kLoopTimes = 999;
constexpr double kFlightSeconds = 1;

// Mode 1 has no sound here: null leaves fullScreenSound_ untouched.
const char* modeSound(int type) {
  switch (type) {
    case 6: return "fullDot";
    case 7: return "fullSlow";
    case 8: return "fullFreeze";
    default: return nullptr;
  }
}

}  // namespace

// ---- Skills.

void SeaGame::skillTouch(TouchEvent& touch) {
  Ref<SeaSkill> skill;
  for (Ref<DisplayObject> object = touch.targetObject(); object && !skill; object = object->parent()) {
    skill = object.as<SeaSkill>();
  }
  if (!skill) return;
  touch.stopPropagation();
  const Ref<SeaModel> model = model_.lock();
  if (touch.began()) {
    // Also refused while another circle is up. skillMatrix_ stays set until the burst has played
    // out, so a second skill cannot be aimed before that.
    if (!skill->complete() || !begun_ || !model || skillMatrix_) return;
    skilling_ = true;
    skillMatrix_ = make<SkillMatrix>(skill->type(), model->seaLevel);
    skillMatrix_->setName("SkillMatrix");
    skillMatrix_->setScale(scale_);
    skillMatrix_->setTouchable(false);
    skillMatrix_->setPosition(uiLayer_->globalToLocal(touch.position));
    uiLayer_->addChild(skillMatrix_);
  } else if (touch.ended()) {
    if (!begun_) return;
    // updateGun now stops moving the circle, so it bursts where it was released.
    skilling_ = false;
    skill->countdown(SeaSkill::kCooldownSeconds);
    // A circle that is already bursting is not set off again.
    if (skillMatrix_ && !skillMatrix_->bombing()) skillAttack();
    FarmAssetsManager::playSeaSoundEff(SeaSkill::skillWord(skill->type()));
  }
}

// The radius leaves out the screen scale that the circle is drawn at.
void SeaGame::skillAttack() {
  const Ref<SkillMatrix> circle = skillMatrix_;
  if (!circle) return;
  const Point centre = circle->position();
  const std::vector<Ref<SeaFish>> fishs = fishs_;
  for (const Ref<SeaFish>& fish : fishs) {
    // Measured to the fish's middle alone and strictly inside, unlike the reach of an explosion,
    // which adds part of the fish's size.
    if ((fish->position() - centre).length() < circle->hitTestArea()) fish->attackBySkill(circle->type(), kSkillTime);
  }
  circle->playBomb(weak(this, [this, circle] {
    circle->removeFromParent(true);
    if (skillMatrix_ == circle) skillMatrix_ = nullptr;
  }));
}

// ---- The power gauge and the full-screen modes.

void SeaGame::onTimeCount() {
  // The gauge stands still during a mode. From 0 and without kills it takes 100 ticks to fill.
  if (fullScreen_ || !powerBar_) return;
  powerBar_->setProgress(powerBar_->progress() + 1);
  if (powerBar_->progress() == 100) enterFullScreen(kKillMode);
}

// Nothing starts once the game has been left: a mode's end may still come from its dial.
void SeaGame::enterFullScreen(int type) {
  if (exited_ || destroyed_) return;
  if (fullScreen_ || paused_) {
    // A request for the mode already running is dropped and does not prolong it.
    if (type != fullScreenType_) fullScreenQueue_.push_back(type);
    return;
  }
  fullScreen_ = true;
  // Only the first waiting mode ever gets its turn: if 8, 6 and 1 were asked for during mode 7,
  // then 8 starts and the other two are forgotten here.
  fullScreenQueue_.clear();
  fullScreenType_ = type;
  if (const char* sound = modeSound(type)) fullScreenSound_ = FarmAssetsManager::playSeaSoundEff(sound, kLoopTimes);
  if (type >= 6 && type <= 8) {
    const std::vector<Ref<SeaFish>> fishs = fishs_;
    for (const Ref<SeaFish>& fish : fishs) fish->attackBySkill(type, kEffectTime);
  }

  const double w = StageInstance::width, h = StageInstance::height;
  if (backEffectLayer_) {
    fullScreenBackground_ = make<FullScreenBackground>(type);
    fullScreenBackground_->setName("FullScreenBackground");
    fullScreenBackground_->setTouchable(false);
    fullScreenBackground_->setPosition(w / 2, h / 2);
    backEffectLayer_->addChild(fullScreenBackground_);
  }
  if (fullEffectLayer_ && (type == 7 || type == 8)) {
    fullScreenOverlay_ = type == 7 ? Ref<SeaBaseEffect>(make<FullSlowEff>("sea.FullEff.Slow"))
                                   : Ref<SeaBaseEffect>(make<FullFreezeEff>("sea.FullEff.Freeze"));
    fullScreenOverlay_->setTouchable(false);
    fullEffectLayer_->addChild(fullScreenOverlay_);
    fullScreenOverlay_->show();
  }
  if (uiLayer_) {
    fullScreenCountdown_ = make<CountdownClock>(type);
    fullScreenCountdown_->setName("CountdownClock_" + std::to_string(type));
    fullScreenCountdown_->setScale(scale_);
    // Centres the clock by its scaled width: on a stage 960 wide, a clock of 100 at scale 1 starts
    // at 430.
    fullScreenCountdown_->setPosition((w - fullScreenCountdown_->textureWidth * scale_) / 2, 0.1 * h);
    uiLayer_->addChild(fullScreenCountdown_);
    fullScreenCountdown_->countdown(kFullScreenSeconds, weak(this, &SeaGame::exitFullScreen));
  }
}

void SeaGame::exitFullScreen() {
  if (fullScreenSound_) std::exchange(fullScreenSound_, nullptr)->stop();
  // Must come before the type is reset, since only the end of mode 1 empties the gauge; the other
  // modes leave it as it was.
  if (fullScreenType_ == kKillMode && powerBar_) powerBar_->setProgress(0);
  fullScreenType_ = 0;
  if (fullScreenCountdown_) std::exchange(fullScreenCountdown_, nullptr)->removeFromParent(true);
  if (fullScreenBackground_) std::exchange(fullScreenBackground_, nullptr)->removeFromParent(true);
  if (fullScreenOverlay_) {
    const Ref<SeaBaseEffect> overlay = std::exchange(fullScreenOverlay_, nullptr);
    overlay->startdown(true);
    overlay->removeFromParent(true);
  }
  // Has to be false before the next mode is requested, or enterFullScreen would queue that mode
  // again and not start it.
  fullScreen_ = false;
  if (fullScreenQueue_.empty()) return;
  // Copied out because enterFullScreen clears the queue.
  const int next = fullScreenQueue_.front();
  enterFullScreen(next);
}

// ---- Kills.

// A death that ends after the exit has nothing left to score into.
void SeaGame::fishDieByActtack(const Ref<SeaFish>& fish) {
  const Ref<SeaModel> model = model_.lock();
  if (!fish || !model || exited_ || destroyed_) return;
  const int score = toInt(fish->score);
  model->addScoreByC(score);
  model->curScore += score;
  if (nextTarget_) nextTarget_->setData(model->compareScore());

  switch (fish->type) {
    case 1: {
      const Value& entries = fish->cfg()["extension"];
      const int last = static_cast<int>(entries.size()) - 1;
      // The index is held to the last entry: with 3 entries, 5 becomes 2. The max keeps the upper
      // bound from being -1 for an empty list, as clamp needs its bounds in order.
      const Value& entry = entries[std::clamp(timeFishIndex_, 0, std::max(last, 0))];
      // The configured value is divided by 1000 for the bar, so 5000 adds 5.
      if (timeBar_) timeBar_->addTime(toUint(entry["timeValue"].toNumber() / 1000));
      ++model->killTimeFishNum;
      break;
    }
    case 2:
      ++model->killStarFishNum;
      showFlyCash(fish);
      break;
    case 9:
      // Turns the fish into type 6, 7 or 8 at random. The min matters if the random number is
      // exactly 1: 3 is cut to 2, giving 8.
      fish->type = 6 + std::min(2, toInt(randomNumber() * 3));
      enterFullScreen(fish->type);
      break;
    case 6:
    case 7:
    case 8: enterFullScreen(fish->type); break;
    default: break;
  }

  // Comes after the switch on purpose of order: a fish that has just started a mode adds nothing
  // to the gauge.
  if (!fullScreen_ && powerBar_) {
    powerBar_->setProgress(powerBar_->progress() + fish->property("recovery").toNumber());
    if (powerBar_->progress() == 100) enterFullScreen(kKillMode);
  }

  // A negative score is shown as 0, since it must not reach the unsigned conversion.
  if (scoreBar_) scoreBar_->setScore(toUint(std::max(0, model->curScore)));
  FarmAssetsManager::playSeaSoundEff("die");
  showFlyScore(fish);
  // Last, because the effects above still read the fish's position and parent.
  removeFish(fish->onlyID);
}

void SeaGame::showFlyScore(const Ref<SeaFish>& fish) {
  if (!uiLayer_) return;
  const auto stars = make<ScoreEffect>("hive.star");
  uiLayer_->addChild(stars);
  stars->show();
  const Ref<gpu::ParticleSystem> system = stars->particle();
  if (!system) {
    stars->removeFromParent(true);
    return;
  }
  // The stars object stays put and only its emitter travels, so start and destination are both
  // converted to the object's own coordinates.
  system->emitter =
      stars->globalToLocal(fish->parent() ? fish->parent()->localToGlobal(fish->position()) : fish->position());
  const Point destination = stars->globalToLocal(scoreDestination_);
  const auto land = weak(this, [this, stars] {
    stars->startdown(true);
    stars->removeFromParent(true);
    if (const Ref<SeaModel> model = model_.lock(); model && scoreBar_)
      scoreBar_->setScore(toUint(std::max(0, model->curScore)));
    FarmAssetsManager::playSeaSoundEff("getScore");
  });
  // The tween's setters hold the particle system weakly and do nothing once it is gone.
  const Weak<gpu::ParticleSystem> moving(system);
  Tween& flight = tween(stars, kFlightSeconds)
                      .value(system->emitter.x, destination.x,
                             [moving](double x) {
                               if (const auto alive = moving.lock()) alive->emitter.x = x;
                             })
                      .value(system->emitter.y, destination.y,
                             [moving](double y) {
                               if (const auto alive = moving.lock()) alive->emitter.y = y;
                             })
                      .onComplete(land);
  // Finished flights are cleared out whenever a new one is added, so the list does not keep
  // growing.
  std::erase_if(flights_, [](const Ref<Animation>& done) { return done->finished(); });
  flights_.push_back(Ref<Animation>(&flight));
}

// The diamond hops up and lands beside the fish, then slides to the score bar.
void SeaGame::showFlyCash(const Ref<SeaFish>& fish) {
  if (!uiLayer_) return;
  FarmAssetsManager::playSeaSoundEff("getCash");
  const auto diamond = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("DiamondIcon"));
  if (!diamond) return;
  const double longer = std::max(diamond->width(), diamond->height());
  // Brings the longer side to 48 times the screen scale: a picture of 96 by 64 at scale 1 is
  // halved. The test avoids dividing by zero for an empty picture.
  if (longer > 0) diamond->setScale(diamond->scaleX() * 48 * scale_ / longer);
  diamond->setTouchable(false);
  diamond->setAlpha(0);
  const double x = fish->x() + diamond->width() / 2, y = fish->y();
  diamond->setPosition(x, y);
  uiLayer_->addChild(diamond);
  const double offset = (randomNumber() * 20 - 10) * scale_;
  const Point bar = scoreBar_ ? scoreBar_->position() : scoreDestination_;
  auto flight = make<TweenSequence>();
  // Within one second the diamond fades in, passes 80 above the fish and bounces to rest 6 below
  // its height, up to 10 to either side, all times the scale. The half second to the bar follows.
  flight->append(diamond, 1)
      .alpha(1)
      .bezierThrough({Point(x + offset, y - 80 * scale_), Point(x + offset, y + 6 * scale_)})
      .ease(Ease::BounceOut);
  flight->append(diamond, 0.5).position(bar).ease(Ease::Linear);
  flight->onComplete([diamond] { diamond->removeFromParent(true); });
  std::erase_if(flights_, [](const Ref<Animation>& done) { return done->finished(); });
  flights_.push_back(flight);
}

}  // namespace tillora
