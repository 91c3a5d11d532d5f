// A pit's next level for ingots, which raises the output of mining in it: the levels, the bonus and the price, and the
// level-up, after which the scene redraws the pit's sign and its counters.
#pragma once

#include "game/managers/FarmPopUpManager.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;

class PitLevelUpPanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "PitLevelUpPanel";

  PitLevelUpPanel(int pitId, Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);
  void levelUp();

 private:
  void onInit() override;
  void onLevelled();

  int pitId_;
  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

}  // namespace tillora
