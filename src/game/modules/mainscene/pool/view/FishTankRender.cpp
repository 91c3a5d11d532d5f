/*
 * Keeps two animations together, the tipping tub and the leaping fish, and hides the leap while
 * the tub tips. fills_ counts the passes still owed: playTank raises it, onFillPassed lowers it
 * near the end of each pass, and at zero the tub parks on its last frame and the leap starts
 * again. Touches are tested against the outline of the resting tub, not against the frames.
 */
#include "game/modules/mainscene/pool/view/FishTankRender.h"

#include <algorithm>
#include <cmath>

#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr int kFps = 12;
constexpr int kRestFrame = 2;
constexpr double kRestTime = 5000;

// The resting tub in the units of the tank's 128 × 104 frames, its outline included: the water's ellipse on top, and
// below it the staves, narrowing to a bottom that curves down to its middle. Its shadow takes no touches.
constexpr double kFrameWidth = 128;
constexpr double kFrameHeight = 104;
constexpr Point kRimCentre{38, 28};
constexpr double kRimHalfWidth = 31.25;
constexpr double kRimHalfHeight = 12.25;
constexpr double kStavesSideBottom = 61.25;  // Where the bottom meets the sides.
constexpr double kStavesBottomHalfWidth = 26.25;
constexpr double kBottomSag = 6;  // How much lower the bottom's middle lies.

// Takes a point in frame units. Halfway down the staves, at y 44.625, narrowing is 0.5 and the
// half width 28.75. The bottom reaches y 67.25 below the rim's centre, but only 61.25 at the
// sides.
bool onRestingTub(Point unit) {
  const Point fromRim = unit - kRimCentre;
  if (std::pow(fromRim.x / kRimHalfWidth, 2) + std::pow(fromRim.y / kRimHalfHeight, 2) <= 1) return true;
  // Above the rim's centre only the ellipse counts. Without this return the test below would also
  // accept the air over the tub.
  if (fromRim.y < 0) return false;
  const double narrowing = (unit.y - kRimCentre.y) / (kStavesSideBottom - kRimCentre.y);
  const double halfWidth = kRimHalfWidth + (kStavesBottomHalfWidth - kRimHalfWidth) * narrowing;
  const double across = std::clamp(fromRim.x / halfWidth, -1.0, 1.0);
  return std::abs(fromRim.x) <= halfWidth && unit.y <= kStavesSideBottom + kBottomSag * (1 - across * across);
}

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
  // Play resumes one frame past the rest, so the leap goes on instead of stopping at once on the
  // same frame.
  rest_ = setTimeout(this, kRestTime, [this] { jump_->seekAndPlay(kRestFrame + 1); });
}

void FishTankRender::playTank() {
  // A call during a pass only adds to the count. Three quick calls make fills_ 3, and the tub tips
  // three times without restarting midway.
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
  // A rest that is still pending would otherwise set the hidden clip playing, or cut into the leap
  // that starts here.
  clearTimer(rest_);
  jump_->setVisible(value);
  value ? jump_->seekAndPlay(1) : jump_->seekAndStop(1);
}

DisplayObject* FishTankRender::hitTest(Point point) {
  const Rect frame = tank_->bounds();
  const Point unit((point.x - frame.x) * kFrameWidth / frame.width, (point.y - frame.y) * kFrameHeight / frame.height);
  return onRestingTub(unit) ? EffectiveClickRender::hitTest(point) : nullptr;
}

void FishTankRender::dispose() {
  clearTimer(rest_);
  EffectiveClickRender::dispose();
}

}  // namespace tillora
