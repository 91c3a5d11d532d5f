/*
 * Shows one swimming fish and moves it about the pond between random points. It starts in Init,
 * loads two animations, one for swimming up and one for swimming down, and plays only when both
 * are there. After that each call of move() may take a small step or pick a new target, which also
 * decides the animation and its mirroring. Speed and swim areas are shared by all fish, and use
 * counts on the textures keep them loaded while a clip or a snapshot needs them.
 */
#include "game/modules/mainscene/pool/view/FishClip.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "game/app/Consts.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/TextureClip.h"
#include "game/gpu/TextureLoadEvent.h"
#include "game/modules/mainscene/pool/view/BubbleView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EffHelper.h"
#include "game/utils/FrameByFrameHandler.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kUsualRate = 30;
constexpr int kFps = 12;
constexpr int kLastArtLevel = 2;
constexpr double kHitSize = 60;
constexpr double kStepChance = 0.3;
constexpr double kArrivalDistance = 10;
constexpr double kCrossingChance = 0.1;
constexpr double kBubbleFadeSeconds = 2;

// The textures for which some fish has queued a second request.
struct LoadingMarks : std::set<std::string> {};

// The loader frees a texture that has no uses.
void addUses(TextureBase& texture, int count) {
  if (texture.texture()) texture.setUseCount(texture.useCount() + count);
}

// One frame of an animation, which keeps its atlas loaded until it is disposed.
class HeldFrame final : public gpu::Image {
 public:
  HeldFrame(Ref<gpu::Texture> frame, Ref<TextureBase> atlas) : Image(std::move(frame)), atlas_(std::move(atlas)) {
    addUses(*atlas_, 1);
  }

  void dispose() override {
    // The exchange empties atlas_, so a second dispose() can't give the use back twice.
    if (atlas_) addUses(*std::exchange(atlas_, nullptr), -1);
    Image::dispose();
  }

 private:
  Ref<TextureBase> atlas_;
};

}  // namespace

double FishClip::MOVING_SPEED = 1;
double FishClip::MOVEING_RATE = kUsualRate;
Rect FishClip::swimArea1;
Rect FishClip::swimArea2;
Point FishClip::BirthPos;

const ResetEachRun kReset(FishClip::MOVING_SPEED, FishClip::MOVEING_RATE, FishClip::swimArea1, FishClip::swimArea2,
                          FishClip::BirthPos);

void FishClip::resetConst() {
  MOVING_SPEED = 1;
  MOVEING_RATE = kUsualRate;
}

std::string FishClip::formatFishName(char state, int fishType, int level, int directionArt) {
  // Levels above 2 share the last art: state S, kind 7, level 3 and direction 2 give "FS_07_2_2".
  return fmt::format("F{}_{:02}_{}_{}", state, fishType, std::min(level, kLastArtLevel), directionArt);
}

FishClip::Direction FishClip::directionOf(Point heading) {
  // On screen y grows downwards, so a negative angle means up: a heading of (1, -1) has -45
  // degrees and is UpRight.
  const double angle = std::atan2(heading.y, heading.x);
  if (angle > -kPi / 2 && angle <= 0) return Direction::UpRight;
  if (angle > -kPi && angle <= -kPi / 2) return Direction::UpLeft;
  return angle > kPi / 2 ? Direction::DownLeft : Direction::DownRight;
}

// The interval is fixed at construction: a rate of 30 gives 1000 / 30, about 33.3. A later change
// of MOVEING_RATE affects only new fish.
FishClip::FishClip(Ref<FarmTextureLoader> textureLoader, int id, int fishType, int fishLevel)
    : loader_(std::move(textureLoader)), id_(id), fishType_(fishType), stepInterval_(1000 / MOVEING_RATE) {
  swims_[0].name = formatFishName('S', fishType, fishLevel, 0);
  swims_[1].name = formatFishName('S', fishType, fishLevel, 2);
}

void FishClip::init() {
  setName("fish" + toText(id_));
  const double size = std::trunc(kHitSize * Consts::GLINT_SCREEN_SCALE);
  const auto hitArea = addChild(make<gpu::Quad>(size, size));
  hitArea->setName("hitArea");
  hitArea->centerPivot();
  hitArea->setAlpha(0);
  waveLayer_ = addChild(make<gpu::Sprite>());
  waveLayer_->setTouchable(false);
  fishLayer_ = addChild(make<gpu::Sprite>());
  bubble_ = addChild(make<BubbleView>(true));
}

void FishClip::dispose() {
  // Marks the clip as disposed before any clean-up, so that a repeated call returns here and the
  // use counts drop only once.
  if (std::exchange(state_, State::Disposed) == State::Disposed) return;
  loader_->removeEventListeners(this);
  FrameByFrameHandler::removeHandler(this, &FishClip::requestTexture);
  onLoaded_ = nullptr;
  for (const Swim& swim : swims_) {
    perRun<LoadingMarks>().erase(swim.name);
    // A swim without a clip never took a use of its texture, so it has none to return.
    if (!swim.clip) continue;
    swim.clip->dispose();
    addUses(*swim.texture, -1);
  }
  EffectiveClickRender::dispose();
}

// ---- Loading.

void FishClip::startLoad(std::optional<Point> position, Callback<bool> callback) {
  if (state_ != State::Init) return;
  state_ = State::Loading;
  onLoaded_ = std::move(callback);
  setPosition(position ? *position : randomPointInBounds());

  // Listening begins before the requests, so a texture that is delivered during the request itself
  // isn't missed. The check for a clip further down then skips the second request.
  loader_->addEventListener(TextureLoadEvent::COMPLETE, this, &FishClip::onTextureLoaded);
  for (const Swim& swim : swims_) requestTexture(swim.name);
  // Asked for once more in a later frame, once for all fish of the kind, in case the first request is dropped.
  for (const Swim& swim : swims_) {
    if (!swim.clip && perRun<LoadingMarks>().insert(swim.name).second) {
      FrameByFrameHandler::addHandler(this, &FishClip::requestTexture, swim.name);
    }
  }
}

void FishClip::requestTexture(const std::string& name) { loader_->requestFish(fishType_, name); }

void FishClip::onTextureLoaded(TextureLoadEvent& event) {
  const auto texture = event.texture.as<BatchTexture>();
  if (!texture || state_ != State::Loading) return;
  perRun<LoadingMarks>().erase(texture->name());
  // Textures for other fish may arrive here as well. They match neither name and are ignored, as
  // is a repeat of one that is already in use.
  const auto swim = std::ranges::find(swims_, texture->name(), &Swim::name);
  if (swim == swims_.end() || swim->clip) return;

  const TextureClip::Frames frames = texture->getTextures(swim->name);
  for (const auto& frame : frames) {
    frame->setScaleX(Consts::GLINT_SCREEN_SCALE);
    frame->setScaleY(Consts::GLINT_SCREEN_SCALE);
  }
  swim->clip = make<TextureClip>(frames, kFps);
  // Puts the middle of the clip on the origin, so that mirroring turns the fish on the spot. A
  // centre at (20, 15) gives the position (-20, -15).
  swim->clip->setPosition(Point() - swim->clip->bounds().center());
  swim->texture = texture;
  addUses(*texture, 1);
  if (swims_[0].clip && swims_[1].clip) startSwimming();
}

void FishClip::startSwimming() {
  loader_->removeEventListeners(this);
  FrameByFrameHandler::removeHandler(this, &FishClip::requestTexture);
  state_ = State::Playing;
  show(swims_[randomNumber() > 0.5 ? 0 : 1]);
  waveLayer_->addChild(make<TextureClip>(FarmAssetsManager::getBatchTextures(TextureConsts::FISHWAVE), kFps));
  // The callback is taken out of the field before it is called, so it can't run a second time.
  notify(std::exchange(onLoaded_, nullptr), true);
}

// ---- Swimming.

void FishClip::move() {
  // A step needs both luck, about three calls in ten, and a full interval since the last one,
  // which keeps the fish from moving in unison.
  if (state_ != State::Playing || randomNumber() > kStepChance || loop().now() - lastStepTime_ <= stepInterval_) return;
  lastStepTime_ = loop().now();
  const Point way = target_ ? *target_ - position() : Point();
  // Without a target the way is zero, so the first step chooses one. This return also keeps the
  // division below away from a length of 0.
  if (way.length() < kArrivalDistance) return chooseTarget();
  // The way is cut to the length of one step: (30, 40) has length 50 and becomes (0.6, 0.8) at
  // speed 1 and scale 1.
  setPosition(position() + way * (MOVING_SPEED * Consts::GLINT_SCREEN_SCALE / way.length()));
}

void FishClip::chooseTarget() {
  target_ = randomPointInBounds();
  const Direction direction = directionOf(*target_ - position());
  show(swims_[direction == Direction::UpRight || direction == Direction::UpLeft ? 0 : 1]);
  // UpRight and DownLeft use the art as drawn, and the other two directions mirror it.
  fishLayer_->setScaleX(direction == Direction::UpLeft || direction == Direction::DownRight ? -1 : 1);
}

void FishClip::show(const Swim& swim) {
  if (current_ == swim.clip) return;
  fishLayer_->removeChild(current_);
  current_ = fishLayer_->addChild(swim.clip);
}

// A fish that crosses to the other area goes by way of the corner at which the two overlap.
Point FishClip::randomPointInBounds() {
  const double chance = randomNumber();
  if (!area_) {
    area_ = chance > 0.5 ? &swimArea1 : &swimArea2;
  } else if (chance < kCrossingChance) {
    area_ = area_ == &swimArea1 ? &swimArea2 : &swimArea1;
    // A fish already inside the new area needs no detour. Otherwise the corner is its next target,
    // and a later choice leads on from there.
    if (!area_->contains(position())) {
      return area_ == &swimArea1 ? swimArea2.topLeft() : Point(swimArea1.right(), swimArea1.bottom());
    }
  }
  const double x = area_->x + randomNumber() * area_->width;
  return {x, area_->y + randomNumber() * area_->height};
}

// ---- Looks.

void FishClip::selected(bool value) {
  if (std::exchange(selected_, value) == value) return;
  // The speed is shared, so selecting one fish halts the steps of all of them, and deselecting it
  // sets them moving again.
  MOVING_SPEED = value ? 0 : 1;
  value ? EffHelper::addBrightenEffect(this) : EffHelper::clearTweens();
}

void FishClip::setBubbleType(std::string_view type) { bubble_->setOprBubbleType(type); }

void FishClip::playAnim(std::string_view type) { bubble_->playAnim(type); }

void FishClip::setBubbleVisible(bool value) { tween(bubble_, kBubbleFadeSeconds).alpha(value ? 1 : 0); }

bool FishClip::opreImg() const { return static_cast<bool>(bubble_->oprImg()); }

Ref<DisplayObject> FishClip::snapshot() const {
  if (!current_) return nullptr;
  // The held frame takes its own use of the atlas, so the picture stays valid after this fish is
  // disposed.
  return make<HeldFrame>(current_->texture(), std::ranges::find(swims_, current_, &Swim::clip)->texture);
}

}  // namespace tillora
