/*
 * Fits a stretchable bubble around a text and sets it beside the character. The text is measured
 * first, the background takes that size plus padding, and only then is it flipped, since the flip
 * has to be offset by the new size.
 */
#include "game/modules/mainscene/intro/NewIntroDialog.h"

#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"

namespace tillora {
namespace {

constexpr double kCharacterScale = 1.2;
constexpr Point kPadding(80, 60);
constexpr Point kTextOffset(10, -6);

}  // namespace

void NewIntroDialog::init() {
  gpu::Sprite::init();
  character_ = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("GrilDogBmp")));
  character_->setScale(kCharacterScale);
  bubble_ = addChild(make<gpu::Sprite>());
  background_ = bubble_->addChild(
      GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("Dialog9BG", TextureScale::One)));
  text_ = bubble_->addChild(EmbedFont::createGlintImageTF(0, 0, 1, 32, EmbedFont::normalColor));
}

void NewIntroDialog::setText(std::string_view value, std::string_view dir, double fintSize) {
  text_->setSize(fintSize);
  text_->setText(value);
  // A text of 200 by 90 gives a bubble of 280 by 150, with the text at (50, 24).
  const Point size = Point(text_->width(), text_->height()) + kPadding;
  // Clears the flip of the previous call before the new size is set.
  background_->setScale(1);
  background_->setSize(size.x, size.y);
  turnTail(dir, size);
  text_->setPosition(kPadding * 0.5 + kTextOffset);
}

void NewIntroDialog::turnTail(std::string_view dir, Point size) {
  if (dir == "RT") {
    // A negative scale mirrors the background about its own origin, to the left of it; moving it
    // by the full width brings it back over the text, which is a sibling and stays readable.
    background_->setScale(-1, 1);
    background_->setPosition(size.x, 0);
  } else {
    background_->setScale(1, -1);
    background_->setPosition(0, size.y);
  }
  // With "LB" the bubble keeps the place that an earlier call gave it, or the character's origin
  // if there was none.
  if (dir != "LB") bubble_->setPosition(character_->width(), 0);
}

}  // namespace tillora
