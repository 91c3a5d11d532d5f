// The co-op team's mine: the crew of up to five miners, one from each member, its depth, output and countdown, the
// start and the harvest; the picker that sends one of the player's miners; and the card of one crew miner, from which
// the player takes their own miner back.
#pragma once

#include <map>
#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"

namespace tillora {

class BitmapData;
class IFarmApplication;
class MineModel;
class MouseEvent;
class MovieClip;

class CooperativeTeamPanel final : public MineViewBase {
 public:
  static constexpr EventType FRESH_TEAM = " cooperative.frash.team";
  static constexpr int OUTPUT_SLOTS = 18;
  static constexpr int MINER_SLOTS = 5;

  CooperativeTeamPanel(IFarmApplication& app, Ref<MineModel> mineModel, Value data);

  void initView(const Value& data);
  // The depth after `elapsed` seconds of a crew of that digging strength.
  static int depthAt(int64_t elapsed, int64_t strength);
  const Value& data() const { return data_; }

 protected:
  void init() override;
  void destory() override;

 private:
  void onTap(MouseEvent& tap);
  void clearSlots();
  void drawOutput();
  void drawMiners();
  void onSecond();
  void onFreshTeam(Event& event);
  void begin();
  void harvest();
  void showRewards(const Value& rewards);
  void setBeginEnabled();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value data_;
  Ref<MovieClip> skin_;
  Ref<Timer> countdown_;
};

class CooperativeSelectMiner final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 3;
  static constexpr char TOOLTIP_GROUP[] = "Mine.SelectMinerPanel";

  CooperativeSelectMiner(IFarmApplication& app, Ref<MineModel> mineModel, Weak<CooperativeTeamPanel> teamPanel);

  int page() const { return page_; }
  int selected() const { return selected_; }

 protected:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void destory() override;

 private:
  void drawPage();
  void toggle(int card);
  void confirm();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Weak<CooperativeTeamPanel> teamPanel_;
  Ref<MovieClip> skin_;
  int page_ = 1;
  int selected_ = 0;
};

class CooperativeTeamDetailPanel final : public MineViewBase {
 public:
  CooperativeTeamDetailPanel(IFarmApplication& app, Ref<MineModel> mineModel, Value miner);

 protected:
  void init() override;

 private:
  void onTap(MouseEvent& tap);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value miner_;
  Ref<MovieClip> skin_;
};

}  // namespace tillora
