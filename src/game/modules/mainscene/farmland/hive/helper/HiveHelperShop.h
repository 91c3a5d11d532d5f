// The three terms for which the helper can be rented, and the question before she is.
#pragma once

#include "game/modules/mainscene/farmland/hive/viewParts/HiveDialogs.h"

namespace tillora {

class HiveHelperShop final : public HiveCardsDialog {
 public:
  static constexpr char kEvent[] = "rent";

  HiveHelperShop(HiveModel::Offers offers, double width, double height, std::string title)
      : HiveCardsDialog(width, height, std::move(title)), offers_(std::move(offers)) {}

  void initialize() override;

 private:
  HiveModel::Offers offers_;
};

class HiveHelperBuyDialog final : public HiveConfirmDialog {
 public:
  static constexpr char kEvent[] = "buyHelper";

  HiveHelperBuyDialog(double width, double height, int months, int price)
      : HiveConfirmDialog(width, height, months, price, {"是否租用", "个月蜂巢助手", kEvent}) {}
};

}  // namespace tillora
