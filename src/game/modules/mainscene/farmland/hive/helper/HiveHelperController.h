// Rents the helper, and runs the panel in which her work mode is chosen and she is switched on and off.
#pragma once

#include "game/modules/mainscene/farmland/hive/HiveShopController.h"

namespace tillora {

class MouseEvent;
class MovieClip;

class HiveHelperController final : public HiveShopController {
 public:
  static constexpr char kKey[] = "helpCtrl";

  HiveHelperController();

  // The settings while a rental runs, else the shop.
  void open();
  void showHelperShop();
  void showSetting();
  void destory() override;

 private:
  HiveModel::Offers offers() const override;
  Ref<DisplayObject> createBuyDialog(const HiveOffer& offer) const override;
  void onBought() override { showSetting(); }

  void onSettingClicked(MouseEvent& click);
  void chooseMode(MovieClip& panel, int mode);
  void toggleHelper();

  HivePopUp setting_;
  int mode_ = 1;
};

}  // namespace tillora
