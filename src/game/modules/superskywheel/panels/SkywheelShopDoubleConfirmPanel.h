// A two-step purchase of rolls: a confirmation, or the star diamonds missing with a way to the purchase page. Nothing
// in the wheel opens it; the roll shop buys at once.
#pragma once

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

class SkywheelShopDoubleConfirmPanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;

  // Step 1 confirms; any other tells the shortfall.
  void goToStep(int step, int rolls = 0, int cost = 0);

 private:
  void init() override;
  void onClickTarget(const std::string& name) override;

  int step_ = 1;
  int rolls_ = 0;
  int cost_ = 0;
  bool buyEnabled_ = true;
};

}  // namespace tillora
