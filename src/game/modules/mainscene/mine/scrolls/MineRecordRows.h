// The one-line rows of the own mine's panels: a line of the weekly leaderboard, which leads to that player's mine; a
// line of the mine car's fee log; and a shelf of up to four items of the older warehouse grid, each with a sell
// button.
#pragma once

#include <cstdint>
#include <string>

#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

namespace tillora {

class MineModel;
class MineView;

// Its entry: {`uin`, `name`, `score`, `rank`}.
class LeaderboardScrollItemRenderer final : public MineScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 32;

  LeaderboardScrollItemRenderer(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void draw(const Value& item) override;
  void onVisit();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

// Its entry: a fee record {`id`, `num`, `t`, `userName`, `i`}.
class WoodenBoxScrollItemRenderer final : public MineScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 32;

  WoodenBoxScrollItemRenderer();

  // The line after the number: when, who and what, the time in the device's time zone.
  static std::string feeText(const Value& fee);

 private:
  void draw(const Value& item) override;
};

// Its entry: a list of one to four warehouse entries {`id`, `num`}.
class WarehousePanelScrollItemRenderer final : public MineScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 190;

  WarehousePanelScrollItemRenderer(Weak<DisplayObject> panel, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void draw(const Value& item) override;
  void drawTile(int k, const Value& entry);
  void onSale(const Ref<MineCommonButton>& button);

  Weak<DisplayObject> panel_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

}  // namespace tillora
