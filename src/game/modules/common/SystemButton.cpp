/*
 * Builds a button in two steps: the constructor makes the skin and listens, and the first arrival
 * on stage runs addtoStage(). That second step is virtual, so a subclass can put something else in
 * the label's place, which a call from the constructor could not achieve. Presses scale the whole
 * sprite around its centre and return it to the recorded resting scale.
 */
#include "game/modules/common/SystemButton.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"

namespace tillora {
namespace {

constexpr double kPressedScale = 0.9;
constexpr double kLabelLift = 3;
constexpr double kDiamondScale = 0.6;

}  // namespace

SystemButton::SystemButton(std::string style, double width, double height, std::string text, double fontSize)
    : btnWidth_(width),
      btnHeight_(height),
      fontSize_(fontSize),
      btnText_(std::move(text)),
      defaultSkinTextureName_(style.empty() ? "GreenBtnBG" : std::move(style)) {
  customTexture_ = GlintFactory::newScale9Image(FarmAssetsManager::findBatchTexture(defaultSkinTextureName_));
  if (customTexture_) {
    addChild(customTexture_)->setSize(width, height);
    customTexture_->setPivot(widgets::wholeHalf(width), widgets::wholeHalf(height));
  }
  addEventListener(TouchEvent::TOUCH, this, &SystemButton::button_touchHandler);
  addEventListener(Event::ADDED_TO_STAGE, this, &SystemButton::onFirstShown);
}

void SystemButton::onFirstShown(Event& event) {
  // Taken off first, so that a button which leaves the stage and returns does not get a second
  // label.
  removeEventListener(Event::ADDED_TO_STAGE, this, &SystemButton::onFirstShown);
  addtoStage(event);
}

void SystemButton::addtoStage(Event&) {
  // Picks up a scale that was set through other setters before the button was shown.
  keepRestingScale();
  if (!customTexture_) return;
  Rect face = customTexture_->bounds();
  face.y -= kLabelLift;
  tf_ = addChild(widgets::whiteLabel(btnText_, fontSize_, face));
  tf_->setTouchable(false);
}

void SystemButton::setScale(double sX, double sY) {
  osX_ = sX;
  osY_ = sY;
  gpu::Sprite::setScale(sX, sY);
}

void SystemButton::setText(std::string_view text) {
  if (tf_) tf_->setText(text);
}

void SystemButton::button_touchHandler(TouchEvent& event) {
  // Goes to the base class because the button's own setScale() would record the pressed scale as
  // the resting one, and repeated presses would shrink it to 0.9, then 0.81.
  if (event.began()) gpu::Sprite::setScale(osX_ * kPressedScale, osY_ * kPressedScale);
  if (event.ended()) gpu::Sprite::setScale(osX_, osY_);
}

void SystemButton::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

void SystemBuyButton::addtoStage(Event&) {
  // The base version is not called, so tf_ stays empty and the resting scale has to be recorded
  // here.
  keepRestingScale();
  icon_ = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("DiamondIcon", TextureScale::One)));
  icon_->setScale(icon_->scaleX() * kDiamondScale, icon_->scaleY() * kDiamondScale);
  // Centres the diamond a fifth of the button's width left of the middle, 16 units for a width of
  // 80, and slightly above it.
  icon_->setPosition(-0.5 * icon_->width() - 0.2 * btnWidth_, -0.55 * icon_->height());
}

}  // namespace tillora
