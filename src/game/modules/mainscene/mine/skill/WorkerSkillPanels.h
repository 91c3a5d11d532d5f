// Dream skills: one miner at a time, with a pager over all of them, its skill slots, and the skill fragments the player
// owns below. Ten fragments teach a skill; a learnt skill is raised to level 5 with skill and miner fragments in the
// upgrade window; a skill that is not innate can be removed, which gives back some of the miner's fragments.
#pragma once

#include <array>
#include <string>

#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;
class MyWorkerPanel;
class MouseEvent;
class NMXPage;

class WorkerSkillPanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "WorkerSkillPanel";
  static constexpr int skillWorkGroupItemNum = 6;

  // `mineView` is the roster that opened it, refreshed at `curPage` after each change; none from the equipment screen.
  WorkerSkillPanel(Weak<MyWorkerPanel> mineView, IFarmApplication& app, Ref<MineModel> mineModel,
                   const MinerRecord& miner, int curPage);

  // A skill request that succeeded: the home data follows it, and the panel redraws.
  void OnSkillMineview(int type, int skillId, const Value& answer);

  // Slots of a miner: by its star, and one more for an innate first skill.
  static int slotCount(const MinerRecord& miner);
  // The warehouse entries that are fragments of a configured skill, in warehouse order.
  Value fragmentList() const;

  int minerId() const { return _minerId; }
  int nowPage() const { return nowPage_; }
  int allPage() const { return allPage_; }

 private:
  void onInit() override;
  void destory() override;
  void onMinerCell(const Ref<Object>& cell, const Value& entry);
  void showMiner(const MinerRecord& miner);
  void drawSlots();
  void drawFragments();
  void onTap(MouseEvent& tap);
  void learn();
  void upgrade();
  void remove();
  void send(int type, int skillId);
  MovieClip& skin() const;

  Weak<MyWorkerPanel> _mineView;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int openedWith_;
  int _curPage;
  int _minerId = 0;
  int len = 0;
  int nowPage_ = 0;
  int allPage_ = 0;
  std::array<Value, skillWorkGroupItemNum> skillChipItemData;
  int l_itemId = 0;
  int _eItemId = 0;
  Ref<NMXPage> pager_;
};

class RemoteWorkerSkillUpdatePanel final : public MineViewBase {
 public:
  RemoteWorkerSkillUpdatePanel(Weak<WorkerSkillPanel> skillPanel, IFarmApplication& app, Ref<MineModel> mineModel,
                               int slot, const MinerRecord& miner);
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  Value entry() const;
  void redraw();
  void onUpgraded(int type, int skillId, const Value& answer);

  Weak<WorkerSkillPanel> skillPanel_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int slot_;
  int minerId_;
  Ref<MovieClip> view_;
};

class RemoteMinesSkillRulePanel final : public MineViewBase {
 public:
  RemoteMinesSkillRulePanel(int page, IFarmApplication& app);

 private:
  void init() override;

  int page_;
  IFarmApplication& app_;
};

}  // namespace tillora
