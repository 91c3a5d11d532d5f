// The shops' quantity dialog, with the price on its OK button.
#pragma once

#include "game/modules/business/InputPanel.h"

namespace tillora {

class ShopInputPanel final : public InputPanel {
 public:
  static constexpr int GOLD = 1;
  static constexpr int COUPONS = 2;

  explicit ShopInputPanel(int buyType = GOLD) : buyType_(buyType) {}

  // Red is for a price that the player cannot pay.
  void setRedTip(bool value);

 private:
  Ref<MovieClip> setSkin() override;
  Ref<TextField> getPriceTF() override;

  int buyType_;
};

}  // namespace tillora
