/*
 * Lays an icon and a left-aligned text side by side in a line that takes no touches. The
 * constructor puts the text right after the icon; setIconAlignRight() then swaps the two.
 */
#include "game/modules/business/DetailsItem.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"

namespace tillora {
namespace {

using business::scaled;

constexpr Point kTextBox(200, 40);
constexpr double kFontSize = 15;
constexpr double kTrailingIconLeft = 220;
constexpr double kOverhang = 12;  // Keeps five words and four digits clear of a trailing icon.

}  // namespace

DetailsItem::DetailsItem(std::string_view textureName, double iconScale, bool wide) : iconScale_(iconScale) {
  const Point box = scaled(kTextBox);
  setTouchable(false);
  icon_ = addChild(GlintFactory::newImage(
      FarmAssetsManager::getBatchTexture(textureName, wide ? TextureScale::ScreenVertical : TextureScale::Screen)));
  icon_->setScale(icon_->scaleX() * iconScale);
  // Measured after the scaling: an icon 24 high in a box of 40 gets y 8.
  icon_->setY((box.y - icon_->height()) / 2);

  field_ = addChild(make<gpu::TextBox>(box.x, box.y, "0", scaled(kFontSize), EmbedFont::normalColor, true));
  field_->setAlign(TextAlign::Left);
  field_->setX(icon_->width());
}

void DetailsItem::setIconAlignRight() {
  field_->setX(-scaled(kOverhang));
  // The distance follows the icon's scale: at 0.5 the icon starts at 110 design units.
  icon_->setX(scaled(kTrailingIconLeft * iconScale_));
}

}  // namespace tillora
