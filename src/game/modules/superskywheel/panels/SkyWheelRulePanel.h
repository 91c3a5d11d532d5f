// A rules sheet that any tap closes. Nothing in the wheel opens it: its rules stand on the login-days panel.
#pragma once

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

class SkyWheelRulePanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;
  void updatePosition() override;

 private:
  void init() override;
  void onStageTap();
  void destory() override;
};

}  // namespace tillora
