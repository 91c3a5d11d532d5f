// The bar at the bottom of the wheel that shows the rolls left and offers the next one, or the roll shop.
#pragma once

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

class SkyWheelOneAgainPanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;
  void updatePosition() override;

 private:
  void init() override;
  void onClickTarget(const std::string& name) override;
};

}  // namespace tillora
