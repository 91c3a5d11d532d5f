// Runs the panel in which honey is sold for coupons.
#pragma once

#include "game/modules/mainscene/farmland/hive/HiveSubController.h"

namespace tillora {

class MouseEvent;
class MovieClip;

class HiveSellHoneyController final : public HiveSubController {
 public:
  static constexpr char kKey[] = "sellHoneyCtrl";

  void showView();
  void removeView() { popUp_.close(); }
  void destory() override { popUp_.closeAtOnce(); }

 private:
  void onPress(MouseEvent& press);
  void sell(uint32_t count);
  uint32_t number() const;
  void setNumber(uint32_t count);
  void resetNumber();

  HivePopUp popUp_;
  Ref<MovieClip> panel_;
};

}  // namespace tillora
