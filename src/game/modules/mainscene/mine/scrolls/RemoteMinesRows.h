// The rows of the remote-mine hub: a remote mine that the player can look into (a public one, a team's, or the
// player's own placed map with the time it has left), and a pair of treasure-map pieces, each of which is combined
// (100 make a map, placed at once as the player's own mine) or upgraded (3 and some ingots make one piece of the next
// level), as the hub's mode says.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

namespace tillora {

class MineModel;
class MineView;

// Its entry: {`uin`, `mineId`, `cpTime`}.
class RemoteMinesPanelScrollItemRenderer final : public MinePanelScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 70;

  RemoteMinesPanelScrollItemRenderer(Weak<DisplayObject> parentPanel, Weak<MineView> mineView, IFarmApplication& app,
                                     Ref<MineModel> mineModel);

  // The line of a mine entry, at server time `now`; empty for a kind without configuration. `own` becomes whether it
  // is the player's own placed mine.
  static std::string mineText(const Value& entry, double now, uint32_t hostUin, int& own);

 private:
  void draw(const Value& item) override;
  void onOpen();

  int own_ = 0;
};

// Its entry: a list of one or two warehouse entries {`id`, `num`} of map pieces.
class RemoteMinesFragmentScrollItemRenderer final : public MinePanelScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 135;
  static constexpr int COMBINE_COUNT = 100;
  static constexpr int UPGRADE_COUNT = 3;

  RemoteMinesFragmentScrollItemRenderer(Weak<DisplayObject> parentPanel, Weak<MineView> mineView, IFarmApplication& app,
                                        Ref<MineModel> mineModel);

 private:
  void draw(const Value& item) override;
  void onPiece(const Ref<MineCommonButton>& button);
  void combine(const Value& piece);
  void upgrade(const Value& piece);
  void send(int id, int type);
  void onCompounded(int id, int type);

  int pressed_ = -1;
};

}  // namespace tillora
