// Restores one miner's HP with potions from the warehouse, and sells packs of five potions for star diamonds.
#pragma once

#include <array>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/kit/MinePotions.h"
#include "runtime/core/Callback.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;

class HealthPanel final : public MineViewBase {
 public:
  static constexpr int POTIONS = 3;
  // Warehouse item and price of a pack, for potions 1 to 3.
  static constexpr std::array<int, POTIONS> ITEM_IDS = kPotionItems;
  static constexpr std::array<int, POTIONS> buyBloodNeedDiamond = kPotionPrices;

  HealthPanel(IFarmApplication& app, Ref<MineModel> mineModel, const MinerRecord& minerData, Callback<> _callBack);

  void useBlood(int k);
  void buyBlood(int k);
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void drawCounts();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int minerId_;
  Callback<> callBack_;
  Ref<MovieClip> view_;
};

}  // namespace tillora
