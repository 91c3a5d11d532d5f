// A team in a remote mine: its status, opened from a row of the progress panel's remote list, and its end report,
// opened by that row once the team's loot has been collected. Both are filled once, when they are built.
//
// The status holds the gathered-so-far answer {`rob_list`, `mineId`, `mineNum`} and the expedition {`minerList`,
// `mineId`, `destUin`, `enterTime`, `overTime`, `mineOverTime`, `h_eff`}; the report holds the collect answer
// {`reward_list`, `tips`} and the expedition's `fishStatus`, `robName` and `robList`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;

class RemoteWorkingPanel final : public MineViewBase {
 public:
  // Collects the expedition and, once that has succeeded, calls the callback that it is given.
  using CollectFunction = Callback<Callback<>>;

  RemoteWorkingPanel(Weak<MineView> mineView, Weak<DisplayObject> reportPanel, IFarmApplication& app,
                     Ref<MineModel> mineModel, Value answer, Value expedition, bool ended, CollectFunction collect);

  // Asks to be closed: what the collect function is handed.
  void onCloseClick();

  // Whole hours and the minutes left over.
  static std::array<int64_t, 2> hoursMinutes(int64_t seconds);
  // Loot entries {`id`, `num`}, one text: "财宝币x3,铜矿x2"; an item unknown to the configuration adds only its comma.
  static std::string lootText(const Value& entries);
  // The loot so far: the robbed entries, with the mined mineral added to its first entry or appended.
  static Value lootSoFar(const Value& answer);

  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  bool fillSums();
  void fillTimes();
  void onVisit(const Value& answer);

  Weak<MineView> mineView_;
  Weak<DisplayObject> reportPanel_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value answer_;
  Value expedition_;
  bool ended_;
  CollectFunction collect_;
  Ref<MovieClip> view_;
};

class RemoteWorkingEndPanel final : public MineViewBase {
 public:
  RemoteWorkingEndPanel(Weak<DisplayObject> opener, IFarmApplication& app, Ref<MineModel> mineModel, Value answer,
                        Value expedition);

  // Entries of one id made one, in the order they first come, their counts (under `countKey`) summed; the entries
  // given stay as they are.
  static Value mergeLoot(const Value& entries, std::string_view countKey = "num");

  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onInitToStage() override;

  Weak<DisplayObject> opener_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value answer_;
  Value expedition_;
  Ref<MovieClip> view_;
};

}  // namespace tillora
