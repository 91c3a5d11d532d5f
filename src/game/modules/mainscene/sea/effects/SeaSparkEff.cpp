/*
 * Plays frame animations over fish and reports their end once through a callback. A spark builds
 * its clip in init, loops a stretch of it by a frame script, and leaves through reomveEff, reached
 * from the last frame or from playEnd; the burst of a dying fish runs straight to finish. In both,
 * a null clip marks the effect as ended, so the clip is taken out before the callback runs, and
 * dispose drops the callbacks unrun.
 */
#include "game/modules/mainscene/sea/effects/SeaSparkEff.h"

#include <stdexcept>

#include "game/debug/Debugger.h"
#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {
namespace {

constexpr int kSparkFps = 10;
constexpr int kDieFps = 12;

const char* sparkWord(int type) {
  switch (type) {
    case 6: return "dot";
    case 7: return "slow";
    case 8: return "freeze";
    case 13: return "kill";
    default: return nullptr;
  }
}

// Turns a loop value into a frame number counted from 1: with 10 frames, -1 gives 10, -3 gives 8,
// and 25 is capped at 10.
int resolve(int frame, int total, int ifZero) {
  if (frame == 0) return ifZero;
  if (frame < 0) return total + frame + 1;
  return std::min(frame, total);
}

}  // namespace

SeaSparkEff::SeaSparkEff(int type, int loopStart, int loopEnd, Done onComplete)
    : type_(type), loopStart_(loopStart), loopEnd_(loopEnd), onComplete_(std::move(onComplete)) {}

void SeaSparkEff::init() {
  gpu::Sprite::init();
  setTouchable(false);
  const char* word = sparkWord(type_);
  // Without a word the sprite stays without a clip, and playEnd and reomveEff then return without
  // calling back.
  if (!word) return;
  const std::string name = std::string("SeaSpark_") + word;
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures(name, TextureScale::One);
  if (frames.empty()) {
    Debugger::log("[SeaSparkEff] no frames of", name, LogType::SYSTEM);
    return;
  }
  const int total = static_cast<int>(frames.size());
  loopStart_ = resolve(loopStart_, total, 1);
  loopEnd_ = resolve(loopEnd_, total, total);
  if (loopStart_ >= loopEnd_) throw std::invalid_argument(LOOP_ERROR);

  textClip_ = addChild(make<TextureClip>(std::move(frames), kSparkFps));
  textClip_->addFrameScript(loopEnd_, weak(this, [this] {
                              if (textClip_) textClip_->seekAndPlay(loopStart_);
                            }));
  // With both loop values 0 the loop ends on this same last frame; this script is registered after
  // the loop's.
  textClip_->addFrameScript(total, weak(this, &SeaSparkEff::reomveEff));
  textClip_->seekAndPlay(1);
}

void SeaSparkEff::playEnd() {
  if (!textClip_) return;
  // A loop of 1 to 4 in 10 frames goes on at 5; a loop ending at 9 leaves only the last frame and
  // ends at once.
  const int next = loopEnd_ + 1;
  if (next >= textClip_->totalframes()) return reomveEff();
  textClip_->seekAndPlay(next);
}

void SeaSparkEff::reomveEff() {
  if (!textClip_) return;
  // The callback may drop the last reference to the effect, so it is held until this call returns.
  const Ref<SeaSparkEff> self(this);
  const Ref<TextureClip> clip = std::exchange(textClip_, nullptr);
  clip->stop();
  clip->removeFromParent(true);
  if (auto done = std::exchange(onComplete_, nullptr)) done(self);
}

void SeaSparkEff::dispose() {
  if (textClip_) std::exchange(textClip_, nullptr)->stop();
  onComplete_ = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

Ref<FishDieEffect> FishDieEffect::create(Done onComplete, Callback<> value) {
  if (FarmAssetsManager::findBatchTextures("SeaSpark_die").empty()) {
    Debugger::log("[FishDieEffect] no frames of SeaSpark_die", LogType::SYSTEM);
    return nullptr;
  }
  return make<FishDieEffect>(std::move(onComplete), std::move(value));
}

FishDieEffect::FishDieEffect(Done onComplete, Callback<> value)
    : onComplete_(std::move(onComplete)), value_(std::move(value)) {}

// Without frames the clip cannot be made, and neither can the effect.
void FishDieEffect::init() {
  gpu::Sprite::init();
  setTouchable(false);
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures("SeaSpark_die");
  if (!frames.empty() && frames.front()) {
    textureWidth_ = frames.front()->width();
    textureHeight_ = frames.front()->height();
  }
  clip_ = addChild(make<TextureClip>(std::move(frames), kDieFps));
  clip_->addFrameScript(clip_->totalframes(), weak(this, &FishDieEffect::finish));
}

void FishDieEffect::finish() {
  if (!clip_) return;
  const Ref<FishDieEffect> self(this);
  const Ref<TextureClip> clip = std::exchange(clip_, nullptr);
  clip->stop();
  clip->removeFromParent(true);
  // The follow-up is handed to the completion callback, which has to run it; it is not called
  // here.
  const Callback<> value = std::exchange(value_, nullptr);
  if (auto done = std::exchange(onComplete_, nullptr)) done(self, value);
}

void FishDieEffect::dispose() {
  if (clip_) std::exchange(clip_, nullptr)->stop();
  onComplete_ = nullptr;
  value_ = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
