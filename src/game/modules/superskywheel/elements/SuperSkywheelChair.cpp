/*
 * Draws one chair centred on the sprite's own origin, with a prize picture that comes through a
 * callback from the assets and can be replaced or taken away while the chair stays.
 */
#include "game/modules/superskywheel/elements/SuperSkywheelChair.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/SingleTexture.h"
#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr double kGiftScale = 0.8;
constexpr double kGiftLift = 20;

}  // namespace

SuperSkywheelChair::SuperSkywheelChair(Ref<SuperSkywheelAssets> assets) : assets_(std::move(assets)) {}

void SuperSkywheelChair::init() {
  gpu::Sprite::init();
  setTouchable(false);
  chair_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("SW.Chair"));
  if (!chair_) return;
  chair_->setPosition(-chair_->width() / 2, -chair_->height() / 2);
  chair_->setPivot(0, 0);
  addChild(chair_);
}

void SuperSkywheelChair::setGift(int id, int type) {
  // The old prize goes first, so that the chair stays empty if no picture comes for the new one.
  disposeGift();
  if (!assets_) return;
  assets_->getGiftImage(id, type, [this](const Ref<gpu::Image>& image) {
    if (!image) return;
    gift_ = image;
    gift_->setScale(kGiftScale * Consts::GLINT_SCREEN_SCALE);
    gift_->setPivot(0, 0);
    // Centred across and raised by 20: a picture 60 high after scaling gets y = -30 - 20 = -50.
    gift_->setPosition(-gift_->width() / 2, -gift_->height() / 2 - kGiftLift);
    addChild(gift_);
  });
}

void SuperSkywheelChair::disposeGift() {
  if (gift_) std::exchange(gift_, nullptr)->removeFromParent(true);
}

void SuperSkywheelChair::disposeChair() {
  if (chair_) std::exchange(chair_, nullptr)->removeFromParent(true);
}

void SuperSkywheelChair::dispose() {
  disposeGift();
  disposeChair();
  // Without the assets, a later setGift stops before asking for a picture.
  assets_ = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
