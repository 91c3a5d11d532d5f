// The card of a crop or a fish in the coupon shop, masked while the player's level or pond is too low.
#pragma once

#include <array>

#include "game/modules/business/ScrollerItemRenderer.h"

namespace tillora {

class DetailsItem;
class ShopLimitLevel;
struct CouponGoods;

class CouponShopItemRenderer final : public ScrollerItemRenderer {
 public:
  void setData(const Value& item) override;

 private:
  void init() override;
  void showLimit(const CouponGoods& goods);

  std::array<Ref<DetailsItem>, 3> lines_;
  Ref<ShopLimitLevel> limit_;
};

}  // namespace tillora
