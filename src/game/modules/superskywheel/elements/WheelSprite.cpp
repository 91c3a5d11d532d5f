#include "game/modules/superskywheel/elements/WheelSprite.h"

#include <numbers>

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/SingleTexture.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/QuadBatch.h"
#include "runtime/gpu/Texture.h"

namespace tillora {
namespace {

// Where the wheel's centre lies in each segment's art, and the turn of the first segment, in radians.
constexpr Point kOuterPivot{57.1, 196.6};
constexpr Point kInnerPivot{49.9, 111.5};
constexpr double kOuterTurn = 17;
constexpr double kInnerTurn = 20;
constexpr int kOuterSegments = 12;
constexpr int kInnerSegments = 8;

}  // namespace

void WheelSprite::init() {
  gpu::Sprite::init();
  setTouchable(false);
}

void WheelSprite::setAsset(const Ref<SuperSkywheelAssets>&, std::string_view name, bool outer) {
  const auto texture = FarmAssetsManager::getBatchTexture(name);
  const auto segment = GlintFactory::newImage(texture);
  if (!segment || !segment->texture()) return;
  const auto& frame = texture->texture()->frame;
  const double fs = frame ? frame->frameScaleX : 1;
  segment->setScale(Consts::GLINT_SCREEN_SCALE / fs);
  // One image, placed in turn for each copy that the batch draws.
  const auto batch = addChildAt(make<gpu::QuadBatch>(), 0);
  const int n = outer ? kOuterSegments : kInnerSegments;
  const Point pivot = outer ? kOuterPivot : kInnerPivot;
  for (int i = 0; i < n; ++i) {
    segment->setPivot(0, 0);
    segment->setRotation(0);
    segment->setPosition(0, 0);
    segment->setPivot(pivot.x * fs, pivot.y * fs);
    segment->setRotation(i * 2 * std::numbers::pi / n + (outer ? kOuterTurn : kInnerTurn));
    batch->addTexture(segment->texture(), segment->matrix(), segment->alpha());
  }
}

}  // namespace tillora
