// The bars of a player's coins, star diamonds, coupons and experience, each named after its class. They show a text as
// it is given, and handle no touches themselves.
#pragma once

#include <string_view>

#include "game/modules/common/BarRenderer.h"

namespace tillora {

class GlintImageTextField;

// A bar with a text in the middle of its background.
class ValueBar : public BarRenderer {
 protected:
  ValueBar(std::string_view name, std::string_view icon, double iconScale, double width = 188);

  void init() override;
  Ref<gpu::Scale9Image> createBG() override;
  Ref<gpu::Image> createLeftIcon() override;
  void showValue(std::string_view text);

 private:
  std::string_view icon_;
  double iconScale_;
  double width_;
  Ref<GlintImageTextField> value_;
};

class MoneyBar final : public ValueBar {
 public:
  MoneyBar() : ValueBar("MoneyBar", "MoneyIcon", 1) {}
  void setMoney(std::string_view money) { showValue(money); }
};

class CouponBar final : public ValueBar {
 public:
  CouponBar() : ValueBar("CouponBar", "CouponIcon", 0.7) {}
  void setCoupon(std::string_view coupon) { showValue(coupon); }
};

class CashBar final : public ValueBar {
 public:
  CashBar() : ValueBar("CashBar", "DiamondIcon", 0.52) {}
  void setCash(std::string_view cash) { showValue(cash); }
  // "left" is the diamond; any other word is the plus sign.
  void setIconVisible(std::string_view which, bool visible);

 private:
  Ref<gpu::Image> createRightIcon() override;
};

// Shows the level on its star, and how far it is to the next.
class ExpBar final : public ValueBar {
 public:
  ExpBar() : ValueBar("ExpBar", "ExpIcon", 1, 180) {}
  void setExp(double exp);
  int level() const { return level_; }

 private:
  void init() override;

  Ref<GlintImageTextField> levelText_;
  Ref<gpu::Scale9Image> fill_;
  int level_ = 0;
};

}  // namespace tillora
