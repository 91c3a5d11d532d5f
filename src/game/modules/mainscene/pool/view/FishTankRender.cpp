#include "game/modules/mainscene/pool/view/FishTankRender.h"

#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr int kFps = 12;
constexpr int kRestFrame = 2;
constexpr double kRestTime = 5000;

}  // namespace

void FishTankRender::init() {
  setName("fishTank");
  tank_ = addChild(make<TextureClip>(FarmAssetsManager::getBatchTextures(TextureConsts::FISHTANK), kFps));
  tank_->seekAndStop(tank_->totalframes());
  jump_ = addChild(make<TextureClip>(FarmAssetsManager::getBatchTextures(TextureConsts::FISHJUMP), kFps));
  jump_->addFrameScript(kRestFrame, weak(this, &FishTankRender::restJump));
}

void FishTankRender::restJump() {
  jump_->stop();
  clearTimer(rest_);
  rest_ = setTimeout(this, kRestTime, [this] { jump_->seekAndPlay(kRestFrame + 1); });
}

void FishTankRender::playTank() {
  if (fills_++ > 0) return;
  tank_->addFrameScript(tank_->totalframes() - 1, weak(this, &FishTankRender::onFillPassed));
  tank_->seekAndPlay(1);
  showFishJump(false);
}

void FishTankRender::onFillPassed() {
  if (--fills_ > 0) return;
  tank_->addFrameScript(tank_->totalframes() - 1, {});
  tank_->seekAndStop(tank_->totalframes());
  showFishJump(true);
}

void FishTankRender::showFishJump(bool value) {
  if (jump_->visible() == value) return;
  clearTimer(rest_);
  jump_->setVisible(value);
  value ? jump_->seekAndPlay(1) : jump_->seekAndStop(1);
}

void FishTankRender::dispose() {
  clearTimer(rest_);
  EffectiveClickRender::dispose();
}

}  // namespace tillora
