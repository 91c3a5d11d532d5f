// The quantity dialog in which goods are sold, for gold or for coupons.
#pragma once

#include "game/modules/business/InputPanel.h"

namespace tillora {

class WarehouseInputPanel final : public InputPanel {
 public:
  // Which of the two icons stand beside the price.
  void showIcon(bool gold, bool coupon);

 private:
  Ref<MovieClip> setSkin() override;
  Ref<TextField> getPriceTF() override;
};

}  // namespace tillora
