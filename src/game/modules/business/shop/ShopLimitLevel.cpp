/*
 * Covers a goods card with a mask and two lines of text, of which only the upper one can change.
 */
#include "game/modules/business/shop/ShopLimitLevel.h"

#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/ScrollerItemRenderer.h"

namespace tillora {

ShopLimitLevel::ShopLimitLevel() {
  constexpr double kWidth = ScrollerItemRenderer::ITEM_WIDTH;
  constexpr uint32_t kWhite = 0xffffff, kOrange = 0xd9690a;
  setName("ShopLimitLevel");
  // Leaves 1.5 units free on either side, 3 in all, so the mask is centred across the card.
  addChild(business::nineSlice("LimitMask", {1.5, 0, kWidth - 3, ScrollerItemRenderer::ITEM_HEIGHT}));
  need_ = addChild(business::outlinedLabel("等级.0", 25, kWhite, kOrange, {0, 116, kWidth, 34}));
  addChild(business::outlinedLabel("可购买", 18, kWhite, kOrange, {0, 150, kWidth, 26}));
}

void ShopLimitLevel::setLevel(int level) { setTxt(business::levelText(level)); }

}  // namespace tillora
