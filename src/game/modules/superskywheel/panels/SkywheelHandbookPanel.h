// The collection: every prize of both rings with how many the player has had of it; those not yet had are grey.
#pragma once

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

class SkywheelHandbookPanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;

  const Ref<Sprite>& icons() const { return icons_; }

 private:
  void init() override;
  void onPopInComplete() override;
  void onClickTarget(const std::string& name) override;
  void draw();
  void destory() override;

  Ref<Sprite> icons_;
  bool asked_ = false;
};

}  // namespace tillora
