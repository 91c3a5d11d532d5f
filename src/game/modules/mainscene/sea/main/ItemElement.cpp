/*
 * Lays out cells whose real size is the given size times the scale. The base cell makes its
 * backdrop through a virtual method during init, and the icon cell adds one picture on top, which
 * it fits again after each change of texture.
 */
#include "game/modules/mainscene/sea/main/ItemElement.h"

#include "game/gpu/GlintFactory.h"
#include "game/gpu/SingleTexture.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kCellColor = 0xfff6dc;
constexpr double kIconHeight = 0.8;  // Of the cell's height.
constexpr double kIconTop = 0.1;

}  // namespace

ItemElement::ItemElement(double w, double h, double scale, bool showBG)
    : maxWidth(w), maxHeight(h), scale_(scale), showBG_(showBG) {}

void ItemElement::init() {
  gpu::Sprite::init();
  background = addChild(createBg(maxWidth * scale_, maxHeight * scale_));
  if (background) background->setVisible(showBG_);
}

Ref<DisplayObject> ItemElement::createBg(double pw, double ph) { return make<gpu::Quad>(pw, ph, kCellColor); }

void ItemElement::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

ItemIconElement::ItemIconElement(Ref<SingleTexture> texture, double w, double h, double scale, bool showBg)
    : ItemElement(w, h, scale, showBg), itemTexture(std::move(texture)) {}

void ItemIconElement::init() {
  ItemElement::init();
  // A cell made without a texture is valid: setTexture creates the picture later.
  if (!itemTexture) return;
  itemIcon = addChild(GlintFactory::newImage(itemTexture));
  fit();
}

void ItemIconElement::setTexture(const Ref<SingleTexture>& texture) {
  if (!texture) return;
  itemTexture = texture;
  if (!itemIcon) {
    itemIcon = addChild(GlintFactory::newImage(texture));
  } else {
    GlintFactory::setTexture(itemIcon, texture);
  }
  fit();
}

// Fits by height alone, so a wide picture may reach past the sides. In a cell 58 high, a picture
// 100 high is scaled by 0.464 to 46.4 and starts 5.8 from the top.
void ItemIconElement::fit() {
  if (!itemIcon) return;
  // Back to full scale first; otherwise a second fit would measure the already shrunken picture.
  itemIcon->setScale(1);
  const Rect own = itemIcon->bounds();
  const double cellH = maxHeight * scale_;
  if (own.height > 0) itemIcon->setScale(cellH * kIconHeight / own.height);
  const Rect fitted = itemIcon->bounds();
  // Taking the bounds' origin off the current position cancels both the pivot and any earlier
  // placement, so repeated fits end at the same place.
  itemIcon->setPosition(itemIcon->x() + (maxWidth * scale_ - fitted.width) / 2 - fitted.x,
                        itemIcon->y() + cellH * kIconTop - fitted.y);
}

}  // namespace tillora
