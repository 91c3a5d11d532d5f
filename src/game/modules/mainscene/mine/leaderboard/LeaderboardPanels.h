// The weekly mining leaderboard: the leading players by what they mined this week, the host's own rank and value and
// the days to the Sunday settlement, on the GPU tree; and the prize table by rank range, a native window.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Value.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;
class LeaderboardScroll;
class MineCommonButton;
class MineModel;
class MineView;
class MovieClip;

class LeaderboardPanel final : public GlintMainViewBase {
 public:
  LeaderboardPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  // "(今日结算)" on a Sunday, else "(" and the days to Sunday "天后结算)"; the weekday in the device's time zone.
  static std::string settlementTip(double serverSeconds);
  // The host's name under "我的昵称": its first five characters and "..", when longer.
  static std::string ownName(const std::string& name);

  void onRank(const Value& answer);
  const Ref<LeaderboardScroll>& list() const { return list_; }
  // 588 by 460 times the screen scale.
  Rect boundsUnder(const Matrix& matrix) const override;

 private:
  void init() override;
  void showBonus();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<LeaderboardScroll> list_;
  Ref<GlintImageTextField> rank_;
  Ref<GlintImageTextField> value_;
  Ref<DisplayObject> gemIcon_;
};

class LeaderboardBonusPanel final : public MineViewBase {
 public:
  // The model draws the prizes' icons, the mine's own currencies among them.
  explicit LeaderboardBonusPanel(Ref<MineModel> mineModel) : mineModel_(std::move(mineModel)) {}

  // Icons of row r (1 to 5) fill slots from the left; slot s (from 1) sits here, in the units of `visual`.
  static double slotX(int slot) { return 160 + (slot - 1) * 80; }
  static double slotY(int row) { return 10 + (row - 1) * 42; }

  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;

  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
};

}  // namespace tillora
