// A row of the mineral handbook: three rare items, each lit once the player has sold it, the row's reward, and the
// button that claims the reward once all three are lit.
//
// Its entry: {`cfg`: the row's configuration, `has1`, `has2`, `has3`: whether each item is lit, `hasGet`: claimed}.
#pragma once

#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

namespace tillora {

class MineModel;

class HandbookPanelScrollItemRenderer final : public MineScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 120;

  HandbookPanelScrollItemRenderer(Weak<DisplayObject> parent, IFarmApplication& app, Ref<MineModel> mineModel);

  // Books the first reward of a claim's `pkg` where the mine or the farm keeps it.
  static void creditReward(IFarmApplication& app, MineModel& model, const Value& pkg);

 private:
  void draw(const Value& item) override;
  void onClaim();
  void onClaimed(const Value& row, const Value& answer);

  Weak<DisplayObject> parent_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MineCommonButton> claimBtn_;
};

}  // namespace tillora
