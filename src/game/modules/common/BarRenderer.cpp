/*
 * Builds a bar out of what three overridable factories answer, passing over any that answers an
 * empty Ref. The left icon comes first, since the background takes its place from it, and the
 * right icon then goes by the background's width. Leaving the stage ends in dispose().
 */
#include "game/modules/common/BarRenderer.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"

namespace tillora {

void BarRenderer::init() {
  gpu::Sprite::init();
  if ((leftIcon_ = createLeftIcon())) addChild(leftIcon_);
  if ((bg_ = createBG())) {
    // The background starts under the middle of the icon and is centred on its height: an icon 40
    // wide and 40 high puts a background 28 high at 20, 6.
    if (leftIcon_) bg_->setPosition(leftIcon_->width() / 2, (leftIcon_->height() - bg_->height()) / 2);
    // Index 0 keeps the background beneath the left icon, which is already a child.
    addChildAt(bg_, 0);
  }
  if ((rightIcon_ = createRightIcon())) {
    if (bg_) rightIcon_->setX(bg_->width());
    addChild(rightIcon_);
  }
  addEventListener(Event::REMOVED_FROM_STAGE, this, &BarRenderer::dispose);
}

Ref<gpu::Scale9Image> BarRenderer::createScale9Img(double w, double h) {
  return widgets::nineSlice("BarBG", w * Consts::GLINT_SCREEN_SCALE, h * Consts::GLINT_SCREEN_SCALE);
}

Ref<gpu::Image> BarRenderer::createImg(std::string_view textureName, double scale) {
  if (textureName.empty()) return nullptr;
  auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(textureName, TextureScale::One));
  // Multiplies the scale the image came with instead of replacing it: 0.5 with a `scale` of 2
  // gives 1.
  if (image) image->setScale(image->scaleX() * scale, image->scaleY() * scale);
  return image;
}

void BarRenderer::dispose() {
  // The member Refs are not cleared here, so they still hold the disposed pieces afterwards.
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
