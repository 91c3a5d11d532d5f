// Runs the pollen shop.
#pragma once

#include "game/modules/mainscene/farmland/hive/HiveShopController.h"

namespace tillora {

// Fills in the hooks of HiveShopController; offers() hands over the model's pollen configuration
// as it is at the time of the call.
class HivePollenController final : public HiveShopController {
 public:
  static constexpr char kKey[] = "pollenCtrl";

  HivePollenController();

  void showPollenShop();
  // Closes the shop only; a purchase dialog is not touched here.
  void closePollenShop() { shop_.close(); }

 private:
  HiveModel::Offers offers() const override { return model().pollenCfg; }
  Ref<DisplayObject> createBuyDialog(const HiveOffer& offer) const override;
};

}  // namespace tillora
