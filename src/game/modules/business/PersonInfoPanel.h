// The row of experience, gold and star-diamond bars at the top of a business window.
#pragma once

#include "game/modules/common/ResourceBars.h"

namespace tillora {

class PersonInfoPanel final : public gpu::Sprite {
 public:
  PersonInfoPanel();

  void setExp(double exp) { expBar_->setExp(exp); }
  void setMoney(double money);
  void setCash(double cash);
  void setCashBarBuyButtonVisible(bool visible) { cashBar_->setIconVisible("right", visible); }

 private:
  Ref<ExpBar> expBar_ = make<ExpBar>();
  Ref<MoneyBar> moneyBar_ = make<MoneyBar>();
  Ref<CashBar> cashBar_ = make<CashBar>();
};

}  // namespace tillora
