/*
 * Runs one fish of the sea game from its first path node to its removal or its reported kill.
 * moveFishByPath chains one tween per path segment, with a turn clip between segments that change
 * direction, while update applies the status flags to whichever tween is under way. Hits lower hp
 * and queue damage floats; the fatal one stops the movement and starts a chain of jump, burst and
 * killer callback that outlives dispose. Status marks, the event marker and the burst lie in a
 * separate effect layer, so the fish has to move them, and dispose removes the marks and the
 * marker itself.
 */
#include "game/modules/mainscene/sea/game/SeaFish.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "game/app/Consts.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/TextureClip.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/effects/SeaSparkEff.h"
#include "game/modules/mainscene/sea/game/SeaOnlyID.h"
#include "game/modules/mainscene/sea/gun/HurtSpark.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr int kFps = 24;
constexpr double kDotTick = 1000;
constexpr double kFloatStep = 200;
constexpr double kInstantKillWait = 500;
// A result above this after a hit can only be a subtraction that wrapped.
constexpr int64_t kWrappedHp = 100'000'000;

// What a status's duration runs on: a linear tween of nothing, so that it can be paused and lengthened.
struct StatusClock final : Object {};

// Skill types 6, 7 and 8 use slots 0, 1 and 2 of the status arrays.
int statusSlot(int skillType) { return skillType - 6; }

std::optional<std::map<int, SeaFish::Size>>& sizes() { return perRun<std::optional<std::map<int, SeaFish::Size>>>(); }

}  // namespace

std::optional<std::map<int, SeaFish::Size>>& SeaFish::fishSize() { return sizes(); }

SeaFish::SeaFish(int pid, const Ref<gpu::Sprite>& effLayer)
    : onlyID(nextSeaOnlyID()), id_(pid), cfg_(SeaConfig::getFishCfg(pid)), effLayer_(effLayer) {
  if (!cfg_.isMap()) throw std::invalid_argument("no sea fish of kind " + std::to_string(pid));
}

void SeaFish::init() {
  gpu::Sprite::init();
  setName("SeaFish_" + std::to_string(id_));
  const std::string prefix = "SeaFish_" + std::to_string(id_);
  TextureClip::Frames swim = FarmAssetsManager::findBatchTextures(prefix + "_swim");
  TextureClip::Frames turn = FarmAssetsManager::findBatchTextures(prefix + "_turn");
  type = cfg_["extension"][0]["type"].toInt();
  TextureClip::Frames marker;
  if (type > 0) marker = FarmAssetsManager::findBatchTextures("SeaSpark_evt");
  // Checked before any child is made, so a kind without frames fails with nothing half built.
  if (swim.empty() || turn.empty() || (type > 0 && marker.empty())) {
    throw std::invalid_argument("the sea fish of kind " + std::to_string(id_) + " has no frames");
  }

  _moveLayer = addChild(make<gpu::Sprite>());
  _fishLayer = _moveLayer->addChild(make<gpu::Sprite>());
  // Mirrors the art for both clips; beneath it a holder with rotation 0 and scaleX 1 counts as
  // heading right.
  _fishLayer->setScaleX(-1);
  _swimClip = _fishLayer->addChild(make<gpu::Sprite>());
  _turnClip = _fishLayer->addChild(make<gpu::Sprite>());
  setHolderHeading(*_swimClip, true);
  setHolderHeading(*_turnClip, true);
  _swimTextureClip = _swimClip->addChild(make<TextureClip>(std::move(swim), kFps));
  _turnTextureClip = _turnClip->addChild(make<TextureClip>(std::move(turn), kFps));
  // The turn clip waits hidden on its first frame; reaching its last frame starts the segment that
  // the turn held back.
  _turnTextureClip->seekAndStop(1);
  _turnTextureClip->addFrameScript(_turnTextureClip->totalframes(), weak(this, &SeaFish::onTurnEnd));
  _turnClip->setVisible(false);

  auto& table = sizes();
  if (!table) table.emplace();
  // The first fish of a kind measures its swim clip, and later ones take the same size from the
  // table, so that range checks and scaling agree within a kind.
  if (const auto known = table->find(id_); known != table->end()) {
    textureWidth = known->second.width;
    textureHeight = known->second.height;
  } else {
    textureWidth = _swimTextureClip->width();
    textureHeight = _swimTextureClip->height();
    (*table)[id_] = {textureWidth, textureHeight};
  }

  if (type > 0) {
    _evtLayer = make<gpu::Sprite>();
    _evtLayer->setTouchable(false);
    // The marker's frames are drawn around their middle.
    const auto clip = _evtLayer->addChild(make<TextureClip>(std::move(marker), kFps));
    const double longer = std::max(clip->width(), clip->height());
    // The marker's longer side is brought to the fish's longer side: a fish of 200 by 100 and a
    // marker 50 long give a scale of 4.
    if (longer > 0) _evtLayer->setScale(std::max(textureWidth, textureHeight) / longer);
    if (const Ref<gpu::Sprite> layer = effLayer_.lock()) layer->addChild(_evtLayer);
  }
}

Value SeaFish::property(std::string_view key) const { return cfg_.isMap() ? cfg_[key] : Value(); }

bool SeaFish::turning() const { return turning_; }
bool SeaFish::swimHeadingRight() const { return _swimClip && _swimClip->scaleX() > 0; }

const Ref<DisplayObject>& SeaFish::statusEffect(int skillType) const { return _skillAttack.at(statusSlot(skillType)); }

// Heading left, the half turn and the mirror together flip the art top to bottom. The move layer
// then turns it by the segment's angle, about pi for a leftward segment, and the fish faces left
// the right way up.
void SeaFish::setHolderHeading(gpu::Sprite& holder, bool right) {
  holder.setRotation(right ? 0 : std::numbers::pi);
  holder.setScaleX(right ? 1 : -1);
}

// Moving.

void SeaFish::moveFishByPath() {
  if (fishMoveTweener) std::exchange(fishMoveTweener, nullptr)->kill();
  if (disposed_ || isDie) return;
  // The segment starts where the fish is, while its angle comes from the two nodes.
  const Point start = position();
  ++_nodeIdx;
  if (paths.empty() || _nodeIdx >= std::ssize(paths)) return checkFishRange();
  _curPathNode = paths[_nodeIdx];
  // Needs _nodeIdx to be 0 or more before the call, since the node before the new one is read as
  // well.
  _prePathNode = paths[_nodeIdx - 1];
  segmentRotation_ = std::atan2(_curPathNode.y - _prePathNode.y, _curPathNode.x - _prePathNode.x);
  // A vertical segment, with equal x, counts as heading left.
  const bool right = _curPathNode.x > _prePathNode.x;
  if (swimHeadingRight() == right) {
    setHolderHeading(*_swimClip, right);
    setHolderHeading(*_turnClip, right);
    return startSegment(start);
  }
  turning_ = true;
  _swimClip->setVisible(false);
  // The turn plays from the old heading while the hidden swim clip already takes the new one. No
  // move tween exists until onTurnEnd, so the fish stands still meanwhile.
  setHolderHeading(*_turnClip, !right);
  _turnClip->setVisible(true);
  setHolderHeading(*_swimClip, right);
  _swimTextureClip->seekAndStop(1);
  _turnTextureClip->seekAndPlay(1);
}

void SeaFish::onTurnEnd() {
  // The flag is cleared at the first end, so a further call of the frame script cannot start the
  // segment twice.
  if (!turning_) return;
  turning_ = false;
  _moveLayer->setRotation(segmentRotation_);
  _turnClip->setVisible(false);
  _turnTextureClip->seekAndStop(1);
  _swimClip->setVisible(true);
  _swimTextureClip->seekAndPlay(1);
  if (!isDie && !disposed_) startSegment(position());
}

// A distance of 300 at speed 5 takes 6 seconds, or 12 when slowed. A speed of 0 or less gives a
// tween of no length.
double SeaFish::moveSeconds(double distance) const {
  const double seconds = speed > 0 ? distance / speed * 0.1 : 0;
  return slowing ? seconds * 2 : seconds;
}

// Needs the current node and segmentRotation_ set by moveFishByPath; on completion the tween calls
// that method for the next segment.
void SeaFish::startSegment(Point from) {
  const double distance = std::hypot(_curPathNode.x - from.x, _curPathNode.y - from.y);
  const double rotation = segmentRotation_;
  Tween& move = tween(this, moveSeconds(distance)).position(_curPathNode).ease(Ease::Linear);
  move.onUpdate(weak(this, [this, rotation] { _moveLayer->setRotation(rotation); }));
  move.onComplete(weak(this, &SeaFish::moveFishByPath));
  fishMoveTweener = Ref(&move);
  _moveLayer->setRotation(rotation);
}

void SeaFish::checkFishRange() {
  const double w = textureWidth;
  const double h = textureHeight;
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  // The fish counts as gone once its centre is more than half its size beyond an edge. It only
  // asks for removal here, by its onlyID.
  if (x() < -w / 2 || x() > width + w / 2 || y() < -h / 2 || y() > height + h / 2) {
    dispatch(REMOVE_SEA_FISH, onlyID, true);
    return;
  }
  // Lies beyond the limit tested above, so the check on arrival removes the fish: on a stage 1000
  // wide a fish 200 wide swims to 1300, and the limit is 1100.
  const double target = width + 1.5 * w;
  Tween& exit = tween(this, moveSeconds(std::abs(target - x()))).x(target).ease(Ease::QuadOut);
  exit.onComplete(weak(this, [this] {
    fishMoveTweener = nullptr;
    checkFishRange();
  }));
  fishMoveTweener = Ref(&exit);
}

// Every frame.

void SeaFish::update() {
  if (disposed_) return;
  if (doting && !isDotHurt) {
    // Allows one tick in flight; the tick clears the flag, and the next update starts another if
    // the status still holds.
    isDotHurt = true;
    // A tick already on its way lands even when the status ends before it.
    delays_.push_back(setTimeout(this, kDotTick, [this] {
      isDotHurt = false;
      hurtByNormalAttack(dotHurtLevel, 0, 0, fishDieCallback, false);
    }));
  }
  if (slowing && !isSlow) {
    // Slows the tween under way, once per status. Segments begun later get their doubled time from
    // moveSeconds instead.
    isSlow = true;
    if (fishMoveTweener) fishMoveTweener->setTimeScale(0.5);
  }
  // The tween's own paused state tells whether the freeze has been applied. A fish in mid-turn has
  // no tween and freezes once its next segment has started.
  if (freezing && fishMoveTweener && !fishMoveTweener->paused()) {
    fishMoveTweener->pause();
    _swimTextureClip->stop();
    _turnTextureClip->stop();
  } else if (!freezing && fishMoveTweener && fishMoveTweener->paused()) {
    // Also undoes pauseMove, because any paused tween of an unfrozen fish is resumed here; a pause
    // lasts only while update is not called.
    fishMoveTweener->resume();
    (turning_ ? _turnTextureClip : _swimTextureClip)->play();
  }
  placeAttachments();
  // The sound starts the first time the fish is within the stage's width, not when it is created.
  if (!evtSound && type > 0 && x() > 0 && x() < StageInstance::width) {
    evtSound = FarmAssetsManager::playSeaSoundEff("evt", 2);
  }
}

void SeaFish::placeAttachments() {
  const Point at = position();
  for (const Ref<DisplayObject>& effect : _skillAttack) {
    if (effect) effect->setPosition(at);
  }
  if (_evtLayer) _evtLayer->setPosition(at);
  if (_dieEff) _dieEff->setPosition(at);
  if (hurtEff) hurtEff->setPosition(at);
}

// Hits.

void SeaFish::hurtByNormalAttack(double baseAttack, double bigAttack, double killAttack, KillHandler killer,
                                 bool shake) {
  if (isDie || disposed_) return;
  // With a random number from 0 up to 1 this gives a whole number from -10 to 10. Only the base
  // attack varies by that percentage: base 100, r of 5 and a big attack of 50 make 155.
  const int r = static_cast<int>(randomNumber() * 21 - 10);
  const int64_t damage = toInt64(baseAttack + r * 0.01 * baseAttack + bigAttack + killAttack);
  const int64_t left = int64_t{hp} - damage;
  const Float record{.hurtValue = damage, .isBig = bigAttack > 0, .isKill = killAttack > 0};
  if (left <= 0 || left > kWrappedHp) {
    // Set before the callbacks and timers below, so that further hits return at the top and only
    // the fatal hit's killer is kept.
    hp = 0;
    isDie = true;
    killer_ = std::move(killer);
    stopMove();
    // A plain fatal hit goes straight into the death and raises no float. An instant kill shows
    // its float now, waits half a second and then dies without the burst.
    if (killAttack <= 0) return startDeath(true);
    raiseFloat(record);
    killWait_ = setTimeout(this, kInstantKillWait, [this] { startDeath(false); });
    return;
  }
  hp = static_cast<int32_t>(left);
  // A jump in progress is not restarted, so rapid hits do not pile up. The height is 5% of the
  // fish's, at least 5: 10 for a fish 200 high.
  if (shake && !_hurtJumpTweener) {
    const double jump = std::max(5.0, 0.05 * textureHeight);
    auto sequence = make<TweenSequence>();
    sequence->append(_fishLayer, 0.1).y(-jump);
    sequence->append(_fishLayer, 0.1).y(jump);
    sequence->append(_fishLayer, 0.1).y(0);
    sequence->onComplete(weak(this, [this] { _hurtJumpTweener = nullptr; }));
    _hurtJumpTweener = sequence;
  }
  _floats.push_back(record);
  // The delay grows with the queue, so three hits at one moment show after 200, 400 and 600 ms.
  // Each timer takes the oldest record, whichever hit set it.
  delays_.push_back(setTimeout(this, kFloatStep * static_cast<double>(_floats.size()), &SeaFish::dispatchFloat));
}

void SeaFish::raiseFloat(const Float& record) {
  Value data = Value::map();
  data.set("targetFish", onlyID);
  data.set("hurtValue", static_cast<double>(record.hurtValue));
  data.set("isBig", record.isBig);
  data.set("isKill", record.isKill);
  dispatch(SHOW_HURT_FLOAT, std::move(data), true);
}

void SeaFish::dispatchFloat() {
  if (_floats.empty()) return;
  const Float record = _floats.front();
  _floats.pop_front();
  raiseFloat(record);
}

void SeaFish::hurtByDot() {
  // Has its own flag, apart from the one update uses, so this single delayed tick can run beside
  // those of the dot status.
  if (_isDotHurtByFull || isDie || disposed_) return;
  _isDotHurtByFull = true;
  delays_.push_back(setTimeout(this, kDotTick, [this] {
    _isDotHurtByFull = false;
    hurtByNormalAttack(dotHurtLevel, 0, 0, fishDieCallback, false);
  }));
}

// Death. The sequence holds the fish, so that a fish that the game has removed meanwhile still reports its kill once.

void SeaFish::startDeath(bool withEffect) {
  if (deathStarted_) return;
  deathStarted_ = true;
  deathWithEffect_ = withEffect;
  // From here on the jump or the burst carries the death, and dispose looks at those instead of
  // the wait.
  killWait_ = nullptr;
  // A removed fish has no layer left to jump, so the chain skips to its next step.
  if (disposed_ || !_fishLayer) return afterDeathJump(withEffect);
  auto jump = make<TweenSequence>();
  jump->append(_fishLayer, 0.1).y(-10);
  jump->append(_fishLayer, 0.2).y(10);
  jump->append(_fishLayer, 0.1).y(0);
  // The strong hold keeps the fish alive until the jump has ended, even when the game has let it
  // go.
  jump->onComplete(strong(this, [this, withEffect] { afterDeathJump(withEffect); }));
  _dieTweener = jump;
}

// The burst needs both the effect layer and frames; lacking either, the kill is reported at once,
// so a death does not hang on missing art.
void SeaFish::afterDeathJump(bool withEffect) {
  _dieTweener = nullptr;
  const Ref<gpu::Sprite> layer = effLayer_.lock();
  if (withEffect && layer) {
    const Ref<FishDieEffect> effect = FishDieEffect::create(
        [self = Ref<SeaFish>(this)](const Ref<FishDieEffect>& ended, const Callback<>& value) {
          self->stopEvtSound();
          if (self->_dieEff.get() == ended.get()) self->_dieEff = nullptr;
          ended->removeFromParent(true);
          notify(value);
        },
        [self = Ref<SeaFish>(this)] { self->callKiller(); });
    if (effect) {
      // A fish 200 wide and a burst frame 100 high give a scale of 3.
      if (effect->textureHeight() > 0) effect->setScale(1.5 * textureWidth / effect->textureHeight());
      effect->setTouchable(false);
      effect->setPosition(position());
      layer->addChild(effect);
      _dieEff = effect;
      return;
    }
  }
  callKiller();
}

void SeaFish::callKiller() {
  // The burst, its absence and dispose can all lead here; the flag is set before the killer runs,
  // so even a call from inside it reports nothing more.
  if (killed_) return;
  killed_ = true;
  stopEvtSound();
  KillHandler killer = std::exchange(killer_, nullptr);
  notify(killer, Ref<SeaFish>(this));
}

// Statuses.

void SeaFish::attackBySkill(int skillType, double duration) {
  if (isDie || disposed_ || skillType < 6 || skillType > 8) return;
  const int slot = statusSlot(skillType);
  // A status under way is lengthened, by its share: the part already run stays the same share of the longer time.
  // One whose mark plays its closing frames is left to end.
  if (Ref<Animation>& clock = _skillEffTweener[slot]) {
    // A status of 4 seconds that has run for 1 and gets 4 more lasts 8 in all; its quarter run now
    // counts as 2, which leaves 6.
    statusSeconds_[slot] += duration / 1000;
    static_cast<Tween&>(*clock).setDuration(statusSeconds_[slot]);
    return;
  }
  if (_skillAttack[slot]) return;
  if (skillType == 6) doting = true;
  if (skillType == 7) slowing = true;
  if (skillType == 8) freezing = true;
  const bool freeze = skillType == 8;
  // Freeze loops the third and second frames from the end, 8 and 9 of 10, and so has no closing
  // stretch to play; the others loop 1 to 4.
  const auto mark = make<SeaSparkEff>(skillType, freeze ? -3 : 1, freeze ? -2 : 4,
                                      weak(this, [this, skillType] { onSkillEffectEnd(skillType); }));
  mark->setTouchable(false);
  mark->setPosition(position());
  const Rect bounds = mark->localBounds();
  const double longer = 1.3 * std::max(textureWidth, textureHeight);
  // A fish wider than high is matched by the mark's longer side, any other by the mark's height.
  // For a fish of 200 by 100 and a mark of 100 by 130 that is 260 / 130 = 2. A mark without size
  // keeps its scale, which avoids a division by zero.
  if (textureWidth > textureHeight ? bounds.width > 0 && bounds.height > 0 : bounds.height > 0) {
    mark->setScale(longer / (textureWidth > textureHeight ? std::max(bounds.width, bounds.height) : bounds.height));
  }
  if (const Ref<gpu::Sprite> layer = effLayer_.lock()) layer->addChild(mark);
  _skillAttack[slot] = mark;
  statusSeconds_[slot] = duration / 1000;
  Tween& clock = tween(make<StatusClock>(), statusSeconds_[slot]).ease(Ease::Linear);
  clock.onComplete(weak(this, [this, skillType] { onSkillTimer(skillType); }));
  _skillEffTweener[slot] = Ref(&clock);
}

// The time is up: the mark plays its closing frames, and its end clears the status.
void SeaFish::onSkillTimer(int skillType) {
  const int slot = statusSlot(skillType);
  // Cleared first, so that a skill arriving during the closing frames does not lengthen a clock
  // that has run out.
  _skillEffTweener[slot] = nullptr;
  const Ref<SeaSparkEff> mark = _skillAttack[slot].as<SeaSparkEff>();
  // Without a mark there is nothing to play, so the status is cleared directly.
  if (!mark) return onSkillEffectEnd(skillType);
  mark->playEnd();
}

void SeaFish::onSkillEffectEnd(int skillType) {
  const int slot = statusSlot(skillType);
  // Both slots are emptied before their contents are ended, which leaves the slot ready for a new
  // status.
  if (Ref<Animation> clock = std::exchange(_skillEffTweener[slot], nullptr)) clock->kill();
  if (const Ref<DisplayObject> effect = std::exchange(_skillAttack[slot], nullptr)) effect->removeFromParent(true);
  if (skillType == 6) {
    doting = false;
    isDotHurt = false;
  } else if (skillType == 7) {
    slowing = false;
    isSlow = false;
    if (fishMoveTweener) fishMoveTweener->setTimeScale(1);
  } else {
    // The move tween is left paused here; the next update sees the flag gone and resumes it
    // together with the clip.
    freezing = false;
  }
}

// Pause, resume and stop.

void SeaFish::pauseMove() {
  // A dying fish in its jump has no other movement to pause, as stopMove has already killed the
  // tween.
  if (isDie && _dieTweener) return _dieTweener->pause();
  for (const Ref<Animation>& clock : _skillEffTweener) {
    if (clock) clock->pause();
  }
  // Only the clip in use is stopped: the turn clip during a turn, the swim clip otherwise.
  if (_swimTextureClip) (turning_ ? _turnTextureClip : _swimTextureClip)->stop();
  if (fishMoveTweener) fishMoveTweener->pause();
}

void SeaFish::continueMove() {
  if (isDie && _dieTweener) {
    _dieTweener->resume();
    paths.clear();
    return;
  }
  for (const Ref<Animation>& clock : _skillEffTweener) {
    if (clock) clock->resume();
  }
  // The status clocks run on again, but a frozen fish stays still until update thaws it.
  if (freezing) return;
  if (_swimTextureClip && !isDie) (turning_ ? _turnTextureClip : _swimTextureClip)->play();
  if (fishMoveTweener) {
    // A missing tween alone does not mean a dead fish, since a turn has none either; removal is
    // asked for only when hp is used up.
    fishMoveTweener->resume();
  } else if (hp <= 0) {
    dispatch(REMOVE_SEA_FISH, onlyID, true);
  }
}

void SeaFish::stopMove() {
  if (_swimTextureClip) _swimTextureClip->stop();
  if (_turnTextureClip) _turnTextureClip->stop();
  // The tween is killed, not paused, so it cannot complete and lead on to the next node.
  if (fishMoveTweener) std::exchange(fishMoveTweener, nullptr)->kill();
}

void SeaFish::stopEvtSound() {
  if (evtSound) std::exchange(evtSound, nullptr)->stop();
}

void SeaFish::dispose() {
  if (disposed_) return;
  // Set before the teardown, so that whatever it sets off finds the fish closed to moves, hits and
  // new statuses.
  disposed_ = true;
  for (int slot = 0; slot < 3; ++slot) {
    if (Ref<Animation> clock = std::exchange(_skillEffTweener[slot], nullptr)) clock->kill();
    // The marks are not children of the fish, so removeChildren below would leave them in the
    // effect layer.
    if (const Ref<DisplayObject> effect = std::exchange(_skillAttack[slot], nullptr)) effect->removeFromParent(true);
  }
  if (_hurtJumpTweener) std::exchange(_hurtJumpTweener, nullptr)->kill();
  stopEvtSound();
  // Pending ticks and floats end here; killWait_ is kept apart from this list so that an instant
  // kill still comes through.
  for (Ref<Timer>& delay : delays_) clearTimer(delay);
  delays_.clear();
  _floats.clear();
  stopMove();
  if (hurtEff) std::exchange(hurtEff, nullptr)->removeFromParent(true);
  if (_evtLayer) std::exchange(_evtLayer, nullptr)->removeFromParent(true);
  paths.clear();
  // A death under way runs to its end and its kill, once. The wait of an instant kill and a death effect go on as
  // they are; a death jump has no fish left to move, so its end follows once this turn is over.
  if (isDie && !killed_) {
    // A burst without a clip has already ended or been disposed of, and its callback can no longer
    // be counted on for the kill.
    const Ref<FishDieEffect> effect = _dieEff.lock().as<FishDieEffect>();
    if (const Ref<Animation> jump = std::exchange(_dieTweener, nullptr).lock()) {
      jump->kill();
      setTimeout(0, strong(this, [this] { afterDeathJump(deathWithEffect_); }));
    } else if (!(killWait_ && killWait_->running()) && !(effect && effect->clip())) {
      // Its effect went with the layer that held it.
      setTimeout(0, strong(this, [this] { callKiller(); }));
    }
  }
  // The clips go before the layers that hold them. The layer references are emptied after that,
  // and startDeath takes the missing fish layer as a sign to skip the jump.
  if (_swimTextureClip) std::exchange(_swimTextureClip, nullptr)->dispose();
  if (_turnTextureClip) std::exchange(_turnTextureClip, nullptr)->dispose();
  removeChildren(true);
  _moveLayer = _fishLayer = _swimClip = _turnClip = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
