/*
 * Builds a button from a background image and a label, with an optional icon between them. Only
 * the background takes touches, so the press effect and the callback both start from its listener.
 * The label exists only after init(), which must run before the text or icon is changed.
 */
#include "game/modules/mainscene/mine/views/kit/MineCommonButton.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/InputEvents.h"
#include "runtime/graphics/Filters.h"

namespace tillora {
namespace {

constexpr double kFontSize = 20;
constexpr double kPressedFactor = 0.9;
constexpr double kLabelShift = 3;
constexpr double kIconX = 15;
constexpr double kIconY = 4;

}  // namespace

MineCommonButton::MineCommonButton(std::string_view text, TapCallback callback)
    : callback_(std::move(callback)), initialText_(text) {}

void MineCommonButton::init() {
  gpu::Sprite::init();
  background_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.commonBtn"));
  // Without a texture the bounds stay zero and no touch listener is added, but the label is still
  // created.
  Rect bounds{0, 0, 0, 0};
  if (background_) {
    addChild(background_);
    bounds = background_->bounds();
    // The pivot at the centre makes the button shrink towards its middle.
    setPivot(bounds.width / 2, bounds.height / 2);
    background_->setTouchable(true);
    background_->addEventListener(TouchEvent::TOUCH, this, &MineCommonButton::onTouch);
  }
  const Rect labelBounds{bounds.x + kLabelShift, bounds.y, bounds.width, bounds.height};
  label_ = addChild(EmbedFont::createGlintImageTF(
      0, 0, Consts::GLINT_SCREEN_SCALE, kFontSize, 0xFFFFFF,
      {GlowFilter{.color = 0x2E6A10, .blurX = 3, .blurY = 3, .strength = 6}}, labelBounds));
  label_->setAlign(TextAlign::Center);
  label_->setBold(true);
  label_->setTouchable(false);
  label_->setText(initialText_);
}

void MineCommonButton::setScale(double scale) {
  scale_ = scale;
  DisplayObject::setScale(scale);
}

void MineCommonButton::setText(std::string_view text) { label_->setText(text); }

std::string MineCommonButton::text() const { return label_->text(); }

// Passing null just removes the current icon. Inserting at the label's index keeps the text on
// top.
void MineCommonButton::showIcon(const Ref<DisplayObject>& icon) {
  if (icon_) removeChild(icon_, true);
  icon_ = icon;
  if (!icon_) return;
  icon_->setPosition(kIconX, kIconY);
  icon_->setTouchable(false);
  addChildAt(icon_, getChildIndex(label_));
}

void MineCommonButton::onTouch(TouchEvent& touch) {
  if (touch.began()) {
    DisplayObject::setScale(scale_ * kPressedFactor);
  } else if (touch.ended()) {
    DisplayObject::setScale(scale_);
    notify(callback_, *this);
  }
}

}  // namespace tillora
