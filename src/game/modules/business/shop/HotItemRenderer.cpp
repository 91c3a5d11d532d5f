/*
 * Lays a text box over a ribbon, and setText() later changes only the text.
 */
#include "game/modules/business/shop/HotItemRenderer.h"

#include "game/modules/business/BusinessLayout.h"

namespace tillora {

HotItemRenderer::HotItemRenderer() {
  using business::scaled;
  constexpr Rect kRibbon(0, 0, 107, 28);
  constexpr double kInset = 4;
  addChild(business::nineSlice("hive.itemRender.Hot", kRibbon));
  // Narrower by the inset, 107 - 4 = 103, so its right edge meets the ribbon's.
  label_ =
      addChild(make<gpu::TextBox>(scaled(kRibbon.width - kInset), scaled(kRibbon.height), "", scaled(16), 0xffffff));
  label_->setAlign(TextAlign::Left);
  label_->setX(scaled(kInset));
}

}  // namespace tillora
