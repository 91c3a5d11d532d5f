// The roll shop: three packs of rolls for star diamonds. Too few diamonds send the player to the shop's purchase page;
// when the shop closes, the wheel opens this panel again.
#pragma once

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

class SkywheelShopPanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;

  void buy(int pack);

 private:
  void init() override;
  void drawLabels();
  void onClickTarget(const std::string& name) override;
  void onPopInComplete() override;
  void onBought();
  void onBuyFailed();

  int buying_ = 0;
  bool shopping_ = false;
  bool reported_ = false;
};

}  // namespace tillora
