/*
 * Draws the source into a child bitmap, at construction if asked and again on update().
 */
#include "game/gpu/BitmapSprite.h"

#include "game/gpu/Rasterize.h"

namespace tillora {

BitmapSprite::BitmapSprite(Ref<DisplayObject> source, double scale, bool show, bool centerPt)
    : source_(source), sourceSize_(source->width(), source->height()), scale_(scale), centerPt_(centerPt) {
  standInFor(*this, *source, scale);
  bitmap_ = addChild(make<Bitmap>());
  if (show) update();
}

void BitmapSprite::update() {
  replacePicture(*bitmap_, rasterize(*source_, scale_, scale_));
  // A source 100 wide at scale 2 puts the bitmap at x = -100, half the scaled width left of the
  // origin.
  if (centerPt_) bitmap_->setPosition(sourceSize_ * (-scale_ / 2));
}

void BitmapSprite::destory() {
  replacePicture(*bitmap_, nullptr);
  removeFromParent();
}

}  // namespace tillora
