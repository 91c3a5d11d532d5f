// The mine's level: this level beside the next (name, level, output rate), the ore odds and the ore kinds it has
// opened, the next level's cost, and the upgrade. Up to level 110 a level costs alchemist stones, gold, coupons and
// mine gems, from level 111 on alchemist stones, mine gems and treasure coins. From a configured level on, an app older
// than a configured version may not upgrade. It also leads to the chart of ores by level.
#pragma once

#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;

class UpgradeMinePanel final : public MineViewBase {
 public:
  static constexpr char TIP_GROUP[] = "UpgradeMinePanel";
  // From this level the cost is gems and treasure coins instead of gold and coupons.
  static constexpr int TREASURE_LEVEL = 111;

  UpgradeMinePanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  void showInfo();
  void upgrade();
  // The ore kinds open at a level: 0 at level 0, 1 at 1 to 10, one more every ten levels, at most 5.
  static int oreKinds(int level);

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void onUpgraded();
  void onClosing();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  int maxLevel_ = 1;
};

// The chart of ores by mine level, with a tooltip on each of its cells.
class MineLevelDetialPanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "MineLevelDetialPanel";

  MineLevelDetialPanel(IFarmApplication& app);
  void destory() override;

 private:
  void onInit() override;

  IFarmApplication& app_;
};

}  // namespace tillora
