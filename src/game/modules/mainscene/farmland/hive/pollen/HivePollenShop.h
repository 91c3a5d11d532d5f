// The three packs of pollen, and the question before one is bought.
#pragma once

#include "game/modules/mainscene/farmland/hive/viewParts/HiveDialogs.h"

namespace tillora {

// Keeps its own offers from construction on, because the cards are not built before initialize()
// runs.
class HivePollenShop final : public HiveCardsDialog {
 public:
  static constexpr char kEvent[] = "buyPollen";

  HivePollenShop(HiveModel::Offers offers, double width, double height, std::string title)
      : HiveCardsDialog(width, height, std::move(title)), offers_(std::move(offers)) {}

  void initialize() override;

 private:
  HiveModel::Offers offers_;
};

// Shares the event text of the shop, yet the two reports differ: a card's button adds its id, as
// in "buyPollen2", while this dialog reports plain "buyPollen" along with the number. Both texts
// have to stay distinguishable.
class HiveBuyPollenDialog final : public HiveConfirmDialog {
 public:
  static constexpr char kEvent[] = "buyPollen";

  HiveBuyPollenDialog(double width, double height, int num, int price)
      : HiveConfirmDialog(width, height, num, price, {"是否购买", "个花粉", kEvent}) {}
};

}  // namespace tillora
