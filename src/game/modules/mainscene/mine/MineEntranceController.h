// The mine's door on the farm. Guests are turned away; a broken mine offers its repair for 3000 coupons; a repaired
// one loads the mine's home data and enters the mine.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class IFarmApplication;
class MineController;
class MineEntranceView;
class PopupPanel;
class TouchEvent;

namespace gpu {
class Sprite;
}

class MineEntranceController final : public EventDispatcher {
 public:
  static constexpr int REPAIR_PRICE = 3000;

  MineEntranceController(MineController& owner, IFarmApplication& app, Ref<gpu::Sprite> farmLayer);

  void showEntranceView();
  void hideEntranceView();
  const Ref<MineEntranceView>& view() const { return view_; }

 private:
  void onEntranceTouch(TouchEvent& touch);
  void showRepairOffer();
  void onRepairTap();
  void onOfferClosed();

  Weak<MineController> owner_;
  IFarmApplication& app_;
  Ref<gpu::Sprite> farmLayer_;
  Ref<MineEntranceView> view_;
  Ref<PopupPanel> offer_;
};

}  // namespace tillora
