/*
 * Animates the farm's two birds from frame lists that newAnimation() turns into clips. A ground
 * bird's clip sits in a wrapper sprite, so the wrapper can be mirrored while the clip keeps its
 * own transform. The sky bird runs a loop: fly() starts a tween, its completion starts a timer,
 * and the timer calls fly() again until dispose() breaks the chain.
 */
#include "game/modules/mainscene/farmland/Birds.h"

#include "game/app/Consts.h"
#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr int kFps = 12;
constexpr double kHopWidth = 160;
constexpr Point kTakeOff(-100, 800);
constexpr double kFlightSeconds = 8;
// Milliseconds, for setTimeout(), whereas the flight above is in seconds, for tween().
constexpr double kRestTime = 10000;

// Where each point of a flight's curve may lie. The x range counts from the take-off, in design units.
constexpr Rect kFlightAreas[] = {
    {500, 400, 200, 200}, {700, 600, 500, 200}, {1200, 200, 600, 100}, {1800, -100, 600, 0}};

Ref<TextureClip> newAnimation(std::string_view name) {
  return make<TextureClip>(FarmAssetsManager::getBatchTextures(name), kFps);
}

}  // namespace

void BirdOnGround::setBird(int kind) {
  removeChild(mirror_, true);
  mirror_ = addChild(make<gpu::Sprite>());
  animation_ =
      mirror_->addChild(newAnimation(kind == 1 ? TextureConsts::BIRD_ONGROUND1 : TextureConsts::BIRD_ONGROUND2));
  // Only kind 1 gets the script; the clip of any other kind never reaches turnRound().
  if (kind == 1) animation_->addFrameScript(animation_->totalframes() - 1, weak(this, &BirdOnGround::turnRound));
}

void BirdOnGround::turnRound() {
  // The count goes up before the test, so the first call gives 1 and stays unmirrored, the second
  // gives 2 and mirrors, and so on in turn.
  const bool mirrored = ++passes_ % 2 == 0;
  mirror_->setScaleX(mirrored ? -1 : 1);
  // Mirroring flips the picture about the wrapper's own x, so the wrapper has to shift as well: a
  // frame scale of 0.5 puts it at -80.
  mirror_->setX(mirrored ? -kHopWidth * animation_->textures().front()->scaleX() : 0);
  animation_->seekAndPlay(1);
}

void BirdOnSky::init() {
  gpu::Sprite::init();
  animation_ = addChild(newAnimation(TextureConsts::BIRD_ONSKY));
  fly();
}

void BirdOnSky::fly() {
  const double s = Consts::GLINT_SCREEN_SCALE;
  std::vector<Point> curve;
  for (const Rect& area : kFlightAreas) {
    // Only x grows with the screen scale. At scale 1 the first point lies between x 400 and 600,
    // at scale 2 between 900 and 1300, with y from 400 to 600 in both cases.
    const double x = kTakeOff.x + s * (area.x + area.width * randomNumber());
    curve.emplace_back(x, area.y + area.height * randomNumber());
  }
  animation_->setPosition(kTakeOff);
  // A larger scale shortens the flight: scale 2 takes 4 seconds instead of 8.
  tween(animation_, kFlightSeconds / s).bezier(curve).ease(Ease::Linear).onComplete(weak(this, [this] {
    setTimeout(this, kRestTime, &BirdOnSky::fly);
  }));
}

void BirdOnSky::dispose() {
  // Either a rest or a flight may be pending, so both are stopped. A rest timer left running would
  // call fly() on the disposed bird.
  stopTimers(this);
  killTweensOf(animation_);
  gpu::Sprite::dispose();
}

}  // namespace tillora
