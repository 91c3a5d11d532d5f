/*
 * Loads a picture on reaching the stage and frees it on leaving. Each of the two handlers removes
 * its own listener first, so it runs once.
 */
#include "game/modules/common/DynamicNativeIcon.h"

#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/Bitmap.h"

namespace tillora {

void DynamicNativeIcon::init() {
  Sprite::init();
  addEventListener(Event::ADDED_TO_STAGE, this, &DynamicNativeIcon::load);
  addEventListener(Event::REMOVED_FROM_STAGE, this, &DynamicNativeIcon::release);
}

void DynamicNativeIcon::load() {
  removeEventListener(Event::ADDED_TO_STAGE, this, &DynamicNativeIcon::load);
  // Bound weakly, so a pending load does not keep the icon alive.
  FarmAssetsManager::getNativeIcon(type_, id_, weak(this, &DynamicNativeIcon::show), size_);
}

void DynamicNativeIcon::show(const Ref<Bitmap>& picture) {
  bitmap_ = addChild(picture);
  bitmap_->setSmoothing(true);
  // A picture of 100 by 60 goes to -50, -30.
  bitmap_->setPosition(-bitmap_->width() / 2, -bitmap_->height() / 2);
}

void DynamicNativeIcon::release() {
  removeEventListener(Event::REMOVED_FROM_STAGE, this, &DynamicNativeIcon::release);
  if (bitmap_ && bitmap_->bitmapData()) bitmap_->bitmapData()->dispose();
  removeChild(std::exchange(bitmap_, nullptr));
}

}  // namespace tillora
