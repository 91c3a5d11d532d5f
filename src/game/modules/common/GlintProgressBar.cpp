/*
 * Keeps the fill at full size inside a clipping sprite, so that a change of progress only resizes
 * a clip rectangle. The constructor just stores its arguments. init() builds the parts and
 * measures them, and the progress and spark methods work on what it made. The sparks are created
 * on first request and shared through starEff until removeEff() lets them go.
 */
#include "game/modules/common/GlintProgressBar.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/sea/effects/ProgressStarEffect.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/particles/ParticleSystem.h"

namespace tillora {

GlintProgressBar::GlintProgressBar(std::string bgTextureName, std::string barTextureName, double width, double height,
                                   double gap, double offsetX, double offsetY)
    : gap_(gap),
      bgTextureName_(std::move(bgTextureName)),
      barTextureName_(std::move(barTextureName)),
      size_(width, height),
      offset_(offsetX, offsetY) {}

void GlintProgressBar::init() {
  gpu::Sprite::init();
  bg_ = addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture(bgTextureName_, TextureScale::One)));
  bg_->setSize(size_.x, size_.y > 0 ? size_.y : bg_->height());
  // Measured after setSize(), since the fill follows the background's final size. A background 204
  // wide with a gap of 2 gives a fill of 200 and a ratio of 2, so 50 percent uncovers 100 units.
  barW_ = bg_->width() - 2 * gap_;
  barH_ = bg_->height() - 2 * gap_;
  ratio_ = barW_ / 100;

  barTexture_ = FarmAssetsManager::getBatchTexture(barTextureName_, TextureScale::One);
  mask_ = addChild(make<gpu::Sprite>());
  mask_->setPosition(Point(gap_, gap_) + offset_);
  bar_ = mask_->addChild(createBar());
  bar_->setSize(barW_, barH_);
  // progress_ is still empty here, so even 0 counts as a change and the first clip rectangle gets
  // set.
  setProgress(0);
}

Ref<DisplayObject> GlintProgressBar::createBar() { return GlintFactory::newScale9Image(barTexture_); }

void GlintProgressBar::setProgress(double percent) {
  const uint32_t shown = std::min<uint32_t>(toUint(percent), 100);
  if (std::exchange(progress_, shown) != shown) mask_->setClipRect(Rect(0, 0, ratio_ * shown, barH_));
}

int GlintProgressBar::showEff() {
  const auto sparks = addEff()->particle();
  return sparks ? toInt(sparks->emitter.x) : 0;
}

void GlintProgressBar::setShowEff(int) {
  if (const auto sparks = addEff()->particle()) sparks->emitter.x = bar_->width();
}

Ref<ProgressStarEffect> GlintProgressBar::addEff() {
  if (!starEff) {
    starEff = addChild(make<ProgressStarEffect>());
    starEff->show();
    // The emitter exists only once show() has made it.
    starEff->particle()->emitter.y = bar_->height() / 2;
  }
  return starEff;
}

void GlintProgressBar::removeEff() {
  if (!starEff) return;
  starEff->startdown(true);
  std::exchange(starEff, nullptr)->removeFromParent(true);
}

void GlintProgressBar::dispose() {
  removeEff();
  if (barTexture_) std::exchange(barTexture_, nullptr)->dispose();
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
