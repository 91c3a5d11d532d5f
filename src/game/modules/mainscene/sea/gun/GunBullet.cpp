/*
 * Moves one bullet sprite by a fixed step per update() and stretches it along its flight until it
 * has its full length. init() puts the gun's clip into a turned layer, so the art and the flight
 * can have different angles. The bullet size in Shared is filled from whichever bullet first finds
 * it at 0.
 */
#include "game/modules/mainscene/sea/gun/GunBullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/app/Consts.h"
#include "game/gpu/TextureClip.h"
#include "game/modules/mainscene/sea/game/SeaOnlyID.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

// How much longer a bullet grows at each frame, until it has its full length.
constexpr double kGrowth = 0.05;

struct Shared {
  double width = 0;
  double height = 0;
};

Shared& shared() { return perRun<Shared>(); }

}  // namespace

double& GunBullet::textureWidth() { return shared().width; }
double& GunBullet::textureHeight() { return shared().height; }

GunBullet::GunBullet(int id, int fps, double dirtationRotation, double speed, double range)
    : onlyID(nextSeaOnlyID()),
      id_(id),
      fps_(fps),
      _dirtationRotation(dirtationRotation),
      _speed(speed),
      range_(range) {}

void GunBullet::init() {
  gpu::Sprite::init();
  setName("GunBullet");
  textureLayer = addChild(make<gpu::Sprite>());
  textureLayer->setRotation(-std::numbers::pi / 2);
  TextureClip::Frames frames =
      FarmAssetsManager::getBatchTextures("SeaGun_" + std::to_string(id_) + "_bullet", TextureScale::One);
  // Without textures there is no clip: the bullet still flies, and its shared size falls back to
  // the range.
  if (!frames.empty()) clip_ = textureLayer->addChild(make<TextureClip>(std::move(frames), fps_));
  if (textureWidth() == 0 || textureHeight() == 0) {
    textureWidth() = std::max(clip_ ? clip_->width() : 0.0, range_);
    textureHeight() = std::max(clip_ ? clip_->height() : 0.0, range_);
  }
  const double s = Consts::GLINT_SCREEN_SCALE;
  // At a screen scale of 1 the length goes from 0.01 to 0.96 in 19 frames and ends at 1.01 in the
  // 20th, as the last step is not clamped.
  setScale(0.01 * s, s);
  setRotation(_dirtationRotation);
}

void GunBullet::update() {
  if (scaleX() < Consts::GLINT_SCREEN_SCALE) setScaleX(scaleX() + kGrowth);
  // The step is per call, not per second: direction 0 at speed 10 takes 10 off x and leaves y
  // alone.
  setPosition(x() - std::cos(_dirtationRotation) * _speed, y() - std::sin(_dirtationRotation) * _speed);
}

void GunBullet::dispose() {
  if (clip_) std::exchange(clip_, nullptr)->dispose();
  textureLayer = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
