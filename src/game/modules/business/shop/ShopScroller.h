// The shop's two lists: of goods, or packages in the older look, and of packages in the newer one.
#pragma once

#include "game/modules/business/GoodsScroller.h"
#include "game/modules/business/shop/CashItemRenderer.h"
#include "game/modules/business/shop/ShopScrollerItemRenderer.h"

namespace tillora {

class ShopScroller : public GoodsScroller {
 public:
  using GoodsScroller::GoodsScroller;

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override { return make<ShopScrollerItemRenderer>(); }
};

class ShopCashScroller final : public ShopScroller {
 public:
  using ShopScroller::ShopScroller;

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override { return make<CashItemRenderer>(); }
};

}  // namespace tillora
