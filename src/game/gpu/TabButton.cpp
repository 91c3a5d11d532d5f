/*
 * Shows one of two textures in a single image and keeps no separate flag: the texture on show is
 * the selected state. The end of a touch leads to chageStatus, which flips the state only with
 * autoSwitch_ but raises the event either way, leaving the choice to a listener such as
 * TabButtonGround.
 */
#include "game/gpu/TabButton.h"

#include "game/gpu/SingleTexture.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

TabButton::TabButton(Ref<gpu::Texture> upTexture, Ref<gpu::Texture> downTexture, bool autoSwitch,
                     std::string_view label)
    : upTexture_(std::move(upTexture)), downTexture_(std::move(downTexture)), autoSwitch_(autoSwitch) {
  image_ = addChild(make<gpu::Image>(upTexture_));
  // Undoes the scale the art was drawn at: a frame scale of 2 shows the image at half size.
  if (const auto& frame = upTexture_->frame) image_->setScale(1 / frame->frameScaleX, 1 / frame->frameScaleY);
  image_->addEventListener(TouchEvent::TOUCH, this, &TabButton::onTouch);
  if (label.empty()) return;
  label_ = addChild(make<gpu::TextBox>(image_->width(), image_->height(), label));
  // The label covers the image, which holds the touch listener, so it must let touches through.
  label_->setTouchable(false);
}

Ref<TabButton> TabButton::createTab(std::string_view textureName, std::string_view label, bool wide) {
  const auto frames =
      FarmAssetsManager::getBatchTextures(textureName, wide ? TextureScale::ScreenVertical : TextureScale::Screen);
  auto tab = make<TabButton>(frames.at(0)->texture(), frames.at(1)->texture(), false, label);
  tab->setName(textureName);
  return tab;
}

void TabButton::setSelected(bool selected) {
  // selected() compares the shown texture with upTexture_, so the two textures must be different
  // objects.
  image_->setTexture(selected ? downTexture_ : upTexture_);
  image_->readjustSize();
}

void TabButton::onTouch(TouchEvent& touch) {
  if (touch.ended()) chageStatus();
}

void TabButton::chageStatus() {
  // Flips before the event, so that listeners already see the new state.
  if (autoSwitch_) setSelected(!selected());
  dispatch(Event::CHANGE);
}

void TabButton::setFontName(std::string_view name) {
  TextFormat format = label_->format();
  format.font = name;
  label_->setFormat(format);
}

void TabButton::setFontSize(uint32_t size) { label_->setFontSize(size); }

void TabButton::setFontColor(uint32_t color) { label_->setTextColor(color); }

void TabButton::dispose() {
  // The button disposes the textures it was given, so nothing else may still need them.
  upTexture_->dispose();
  if (downTexture_) downTexture_->dispose();
  image_->removeFromParent(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
