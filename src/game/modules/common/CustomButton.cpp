/*
 * Puts a white label on a skin and shrinks the whole button while it is pressed. The skin is
 * either the caller's own or one picked by style, and it must be set before the label is made,
 * because the label is laid out in the skin's bounds.
 */
#include "game/modules/common/CustomButton.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"

namespace tillora {
namespace {

constexpr double kPressedScale = 0.9;

Ref<DisplayObject> skinOf(std::string_view style) {
  const char* textureName = style == CustomButton::GREEN_BUTTON ? "GreenBtnBG" : "OrangeBtnBG";
  return GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture(textureName));
}

}  // namespace

CustomButton::CustomButton(std::string_view style, std::string_view text, double fontSize, double, double,
                           Ref<DisplayObject> customSkin) {
  setDefaultSkin(customSkin ? customSkin : skinOf(style));
  label_ = addChild(widgets::whiteLabel(text, fontSize, defaultSkin()->bounds()));
  // Leaves the button itself as the target of a touch on the text.
  label_->setTouchable(false);
}

void CustomButton::setText(std::string_view text) { label_->setText(text); }

void CustomButton::onTouch(TouchEvent& touch) {
  ui::Button::onTouch(touch);
  // Set from the resting scale and not from the current one, so repeated presses stay at 0.9 and
  // do not add up.
  if (touch.began()) setScale(restingScale_.x * kPressedScale, restingScale_.y * kPressedScale);
  if (touch.ended()) setScale(restingScale_.x, restingScale_.y);
}

}  // namespace tillora
