// A row of the work-progress panel's remote list: a team of miners sent to a remote mine. It shows the team's heads
// and the time left, and leads to the expedition's details while it lasts and to collecting its loot once it is over.
//
// Its entry: {"miner": an expedition of the progress answer, "index": its row number from 1}.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

namespace tillora {

class MineModel;
class MineView;

class ProgressNewPanelScrollItemRenderer final : public MinePanelScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 98;

  ProgressNewPanelScrollItemRenderer(Weak<DisplayObject> parentPanel, Weak<MineView> mineView, IFarmApplication& app,
                                     Ref<MineModel> mineModel);

  // Collects the expedition; `onSuccess` runs once its loot has arrived.
  void getRewardMineview(Callback<> onSuccess);

  // The earlier of the stay's end and the time the mine runs dry.
  static int64_t endOf(const Value& expedition);

 private:
  void draw(const Value& item) override;
  void drawHeads(const Value& minerList);
  void onDetails(bool finished);

  Callback<> onCollected_;
};

}  // namespace tillora
