// The card of a seed or of fry, masked while the player's level is too low; or of a recharge package in the older look.
#pragma once

#include "game/modules/business/ScrollerItemRenderer.h"

namespace tillora {

class CashInfo;
class ShopItem;
class ShopLimitLevel;

class ShopScrollerItemRenderer final : public ScrollerItemRenderer {
 public:
  void setData(const Value& item) override;

 private:
  void showGoods(const ShopItem& goods);
  void showPackage(CashInfo& package);

  Ref<gpu::Sprite> details_;  // Whatever depends on the kind of item.
  Ref<ShopLimitLevel> limit_;
};

}  // namespace tillora
