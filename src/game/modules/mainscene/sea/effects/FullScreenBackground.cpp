/*
 * Draws the backdrop once in init() and leaves its movement to an endless tween on the batch. The
 * picture is laid out in its own 256 by 192 units, and the batch's scale alone adapts it to the
 * stage.
 */
#include "game/modules/mainscene/sea/effects/FullScreenBackground.h"

#include "game/gpu/SingleTexture.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {
namespace {

// The size of the whole picture, so a quarter of 128 by 96 reaches exactly to the middle.
constexpr double kWidth = 256;
constexpr double kHeight = 192;

}  // namespace

std::string FullScreenBackground::modeWord(int type) {
  switch (type) {
    case 6: return "dot";
    case 7: return "slow";
    case 8: return "freeze";
    default: return "kill";
  }
}

FullScreenBackground::FullScreenBackground(int type) : type_(type) {}

void FullScreenBackground::init() {
  gpu::Sprite::init();
  setTouchable(false);
  batch_ = addChild(make<gpu::QuadBatch>());
  const auto quarter = FarmAssetsManager::getBatchTexture("sea.full.bg." + modeWord(type_), TextureScale::One);
  if (const Ref<gpu::Texture>& texture = quarter->texture()) {
    batch_->addTexture(texture);
    // Mirroring turns x negative, and the shift brings it back: 0 lands on 256, while 128 stays at
    // 128, where the halves meet.
    batch_->addTexture(texture, Matrix::scaling(-1, 1).then(Matrix::translation(kWidth, 0)));
    batch_->addTexture(texture, Matrix::scaling(1, -1).then(Matrix::translation(0, kHeight)));
    batch_->addTexture(texture, Matrix::scaling(-1, -1).then(Matrix::translation(kWidth, kHeight)));
  }
  // With the pivot in the middle, the swelling spreads evenly to all sides.
  batch_->setPivotX(kWidth / 2);
  batch_->setPivotY(kHeight / 2);
  // Each axis has its own scale: a stage of 1024 by 576 gives 4 and 3, swelling to 4.8 and 3.6.
  const double scaleX = StageInstance::width / kWidth, scaleY = StageInstance::height / kHeight;
  batch_->setScaleX(scaleX);
  batch_->setScaleY(scaleY);
  pulse_ = TweenSequence::endless();
  pulse_->append(batch_, 0.5).scaleX(scaleX * 1.2).scaleY(scaleY * 1.2);
  pulse_->append(batch_, 0.5).scaleX(scaleX).scaleY(scaleY);
}

void FullScreenBackground::dispose() {
  // The tween holds the batch, so it ends before the batch is disposed.
  if (pulse_) std::exchange(pulse_, nullptr)->kill();
  if (batch_) std::exchange(batch_, nullptr)->removeFromParent(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
