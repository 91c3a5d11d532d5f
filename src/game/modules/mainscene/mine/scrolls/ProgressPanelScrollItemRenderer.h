// A row of the work-progress panel's classic list: one of the player's miners out working, in the own mine or a
// friend's. While it works the row tells when it comes home and offers a speed-up card in the own mine; once it is
// back it shows its finds and offers the harvest, and revenge on whoever chased it away. Its head opens the work
// estimate or the record of the finished stint.
//
// Its entry: {"miner": the miner's record, "index": its row number from 1}.
#pragma once

#include <cstdint>
#include <string>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

namespace tillora {

class MineModel;
class MineView;
class RequestResultEvent;
class TouchEvent;

class ProgressPanelScrollItemRenderer final : public MinePanelScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 98;

  ProgressPanelScrollItemRenderer(Weak<DisplayObject> parentPanel, Weak<MineView> mineView, IFarmApplication& app,
                                  Ref<MineModel> mineModel);

  // "预计" h "小时" m "分钟回家" for a stint of `power` minutes begun at `b_t`; no minutes are shown as 1.
  static std::string homeComingText(double serverTime, int64_t b_t, int power);

 private:
  void draw(const Value& item) override;
  void drawHead(const MinerRecord& miner);
  void drawFinds(const MinerRecord& miner);
  void drawWorking(const MinerRecord& miner);
  void addFind(int slot, const Ref<DisplayObject>& picture, int count);
  MinerRecord miner() const;

  void onHeadTouch(TouchEvent& touch);
  void showEstimate(const MinerRecord& miner);
  void showStintRecord(const MinerRecord& miner);
  void onHarvest();
  void onRevenge();
  void onSpeedUp();
};

}  // namespace tillora
