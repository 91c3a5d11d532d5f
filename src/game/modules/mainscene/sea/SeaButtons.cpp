/*
 * Builds plate buttons whose contents sit in a row, centred on the plate. SimpleSystemButton owns
 * the plate, the label and an untouchable layer for the contents, and shrinks while pressed. The
 * other three wrap one and add icons or a second label to its layer: their update first places the
 * parts from x 0 rightwards, then calls the inner update, which centres the layer as a whole. That
 * order matters, because the centring measures what has been placed.
 */
#include "game/modules/mainscene/sea/SeaButtons.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/TextureLoader.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/Widgets.h"
#include "game/utils/EmbedFont.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr double kPressed = 0.9;
constexpr double kIconShare = 0.7;  // Of the plate's height.

Ref<GlintImageTextField> plateLabel(double size) {
  const DropShadowFilter shadow{.distance = 1, .angle = 45, .color = 0x000000, .alpha = 0.8};
  return EmbedFont::createGlintImageTF(0, 0, 1, size, 0xffffff, {shadow});
}

Ref<gpu::Image> diamond() {
  auto icon = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("DiamondIcon", TextureScale::One));
  icon->setTouchable(false);
  return icon;
}

// To a height, keeping its aspect, from the texture's own size.
void fitHeight(gpu::Image& icon, double height) {
  // The height includes the present scale, so it is reset before measuring. An icon 50 high fitted
  // to 35 gets 0.7; fitted again without the reset, it would measure 35 and return to 1. An icon
  // of no height stays at scale 1.
  icon.setScale(1);
  const double own = icon.height();
  if (own > 0) icon.setScale(height / own);
}

}  // namespace

SimpleSystemButton::SimpleSystemButton(std::string textureName, double bw, double bh, std::string labelText,
                                       double fontSize, double scale)
    : buttonWidth(bw * scale),
      buttonHeight(bh * scale),
      textureName_(std::move(textureName)),
      labelText_(std::move(labelText)),
      fontSize_(fontSize),
      scale_(scale) {}

void SimpleSystemButton::init() {
  background = addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture(textureName_)));
  if (background) background->setSize(buttonWidth, buttonHeight);
  layer = addChild(make<gpu::Sprite>());
  layer->setTouchable(false);
  // A button may have no label, which is why the wrappers test for it before placing it.
  if ((label = createTextField(fontSize_ * scale_))) {
    label->setText(labelText_);
    layer->addChild(label);
  }
  update();
  // The pivot in the middle makes the press shrink towards the centre, and makes the button's
  // position mean its centre. Halves are cut to whole units: a width of 101 gives 50.
  setPivot(std::trunc(buttonWidth / 2), std::trunc(buttonHeight / 2));
  // The resting scale is recorded once, here. A scale set later is replaced by this one when a
  // touch ends.
  pressScaleX_ = scaleX();
  pressScaleY_ = scaleY();
  addEventListener(TouchEvent::TOUCH, this, &SimpleSystemButton::onTouch);
}

Ref<GlintImageTextField> SimpleSystemButton::createTextField(double size) { return plateLabel(size); }

void SimpleSystemButton::update() {
  layer->setPivot(0, 0);
  // The bounds include the layer's own position, so that is subtracted to find where the content
  // starts inside it, and update can be repeated without drifting. On a plate 200 wide, content
  // 120 wide that starts at 10 puts the layer at 30, and the content spans 40 to 160.
  const Rect content = layer->bounds();
  layer->setPosition((buttonWidth - content.width) / 2 - (content.x - layer->x()),
                     (buttonHeight - content.height) / 2 - (content.y - layer->y()));
}

void SimpleSystemButton::onTouch(TouchEvent& event) {
  // Computed from the recorded scale, not the present one, so two begins in a row still give 0.9
  // and not 0.81.
  if (event.began()) setScale(pressScaleX_ * kPressed, pressScaleY_ * kPressed);
  if (event.ended()) setScale(pressScaleX_, pressScaleY_);
}

void SimpleSystemButton::dispose() {
  // The application or its loader may already be gone when a button is disposed; the texture is
  // then left alone.
  if (StageInstance::app && StageInstance::app->textureLoader()) {
    StageInstance::app->textureLoader()->disposeTexture(textureName_);
  }
  removeAllEventListeners();
  removeChildren(true);
  gpu::Sprite::dispose();
}

BuyButton::BuyButton(std::string textureName, double bw, double bh, std::string labelText, double fontSize,
                     double scale) {
  button = addChild(make<SimpleSystemButton>(std::move(textureName), bw, bh, std::move(labelText), fontSize, scale));
  // This relies on the inner button's init having run by the time addChild returns, since init
  // creates the layer.
  icon = button->layer->addChild(diamond());
  update();
}

void BuyButton::update() {
  // On a plate 60 high the diamond becomes 42 high and sits at y 9, with the label directly to its
  // right.
  fitHeight(*icon, kIconShare * button->buttonHeight);
  icon->setPosition(0, (button->buttonHeight - icon->height()) / 2);
  if (button->label) {
    button->label->setPosition(icon->x() + icon->width(), (button->buttonHeight - button->label->height()) / 2);
  }
  button->update();
}

void BuyButton::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

IconLabelButton::IconLabelButton(std::string textureName, double bw, double bh, Ref<gpu::Image> iconImg,
                                 std::string labelText, double fontSize, double scale) {
  button = addChild(make<SimpleSystemButton>(std::move(textureName), bw, bh, std::move(labelText), fontSize, scale));
  icon = std::move(iconImg);
  // The icon is optional and is moved in from the caller. It keeps the size it came with, unlike
  // the diamonds of the other buttons.
  if (icon) {
    icon->setTouchable(false);
    button->layer->addChild(icon);
  }
  update();
}

void IconLabelButton::update() {
  // Without an icon the label starts at 0 and is centred on the plate's height; with one it
  // follows the icon and is centred on the icon's middle.
  double right = 0;
  double middle = button->buttonHeight / 2;
  if (icon) {
    icon->setPosition(0, (button->buttonHeight - icon->height()) / 2);
    right = icon->width();
    middle = icon->y() + icon->height() / 2;
  }
  if (button->label) button->label->setPosition(right, middle - button->label->height() / 2);
  button->update();
}

void IconLabelButton::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

RefButton::RefButton(std::string textureName, double bw, double bh, std::string preText, std::string labelText,
                     double fontSize, double scale) {
  button = addChild(make<SimpleSystemButton>(std::move(textureName), bw, bh, std::move(labelText), fontSize, scale));
  refLabel = button->layer->addChild(plateLabel(fontSize));
  refLabel->setText(preText);
  icon = button->layer->addChild(diamond());
  update();
}

void RefButton::update() {
  const double height = button->buttonHeight;
  refLabel->setPosition(0, (height - refLabel->height()) / 2);
  fitHeight(*icon, kIconShare * height);
  // The row runs from text to diamond to label. With a text 40 wide and a diamond 30 wide, the
  // diamond starts at 40 and the label at 70. The diamond is fitted before its width is used.
  icon->setPosition(refLabel->width(), (height - icon->height()) / 2);
  if (button->label) button->label->setPosition(icon->x() + icon->width(), (height - button->label->height()) / 2);
  button->update();
}

void RefButton::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
