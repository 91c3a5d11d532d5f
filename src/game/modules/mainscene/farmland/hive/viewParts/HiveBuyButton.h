// The hive's two buttons with a price in star diamonds.
#pragma once

#include "game/modules/common/SystemButton.h"

namespace tillora {

// Confirms a purchase.
class HiveBuyButton final : public SystemBuyButton {
 public:
  explicit HiveBuyButton(int price);

 private:
  void addtoStage(Event& event) override;

  int price_;
};

// Stands under an offer. An old price other than 0 is shown crossed out.
class HiveBuyPollenButton final : public SystemBuyButton {
 public:
  explicit HiveBuyPollenButton(int price, int oldPrice = 0);

 private:
  void addtoStage(Event& event) override;

  int price_;
  int oldPrice_;
};

}  // namespace tillora
