#include "game/modules/mainscene/intro/PointCatroon.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kBobSeconds = 0.4;
constexpr Point kReach(-30, 30);
// Where the finger's tip lies on the picture's bottom edge, as a share of its width: the pointer's place.
constexpr double kFingerTip = 30.0 / 96;
// Each a quarter turn after the one before.
constexpr std::string_view kDirections[] = {"LB", "LU", "RU", "RB"};

}  // namespace

void PointCatroon::init() {
  gpu::Sprite::init();
  setName("pointer");
  hand_ = addChild(make<gpu::Image>(gpu::Texture::fromBitmapData(*art::bitmapData("PointBmdClass"))));
  hand_->setPivot(kFingerTip * hand_->width(), hand_->height());
}

void PointCatroon::setDirtion(std::string_view direction) {
  const auto* found = std::ranges::find(kDirections, direction);
  if (found != std::end(kDirections)) setRotation(static_cast<double>(found - kDirections) * kPi / 2);
}

void PointCatroon::play() {
  stop();
  bob_ = TweenSequence::endless();
  bob_->append(hand_, kBobSeconds).position(kReach);
  bob_->append(hand_, kBobSeconds).position({0, 0});
}

void PointCatroon::stop() {
  if (bob_) std::exchange(bob_, nullptr)->kill();
}

void PointCatroon::dispose() {
  stop();
  hand_->texture()->dispose();
  gpu::Sprite::dispose();
}

}  // namespace tillora
