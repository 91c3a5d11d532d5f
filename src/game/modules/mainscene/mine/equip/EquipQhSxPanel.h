// Works on the items that one miner wears: its eight slots four at a time, the selected item's picture and name, and
// two tabs, strengthen (a level for blue crystal shards) and star-up (a star for one or two materials). The player
// also takes the item off, puts one on an empty slot, and steps through the slots, the two slot pages and all miners.
//
// The opener names the miner by its position in the home data's list; the panel holds that miner's id and finds its
// record, and its place in the list, again whenever it draws or sends, since a reload replaces the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "runtime/core/Callback.h"

namespace tillora {

class EquipSelectPanel;
class IFarmApplication;
class MineModel;
class MovieClip;

class StarUpPanel final : public MineViewBase {
 public:
  void setPanel(int aStar, int bStar);
  const Ref<MovieClip>& view() const { return view_; }

 private:
  friend Ref<StarUpPanel> make<StarUpPanel>();
  StarUpPanel() = default;
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  Ref<MovieClip> view_;
};

class EquipQhSxPanel final : public MineViewBase {
 public:
  static constexpr int CELLS = 4;
  static constexpr char QH_TIPS[] = "EquipQhSxPanel.QiangHuaItem";
  static constexpr char SX_TIPS[] = "EquipQhSxPanel.ShengXingItem";

  EquipQhSxPanel(IFarmApplication& app, Ref<MineModel> mineModel, int _minerListSel, int initItemIndex,
                 Callback<> _closeCallBack);

  int minerId() const { return minerId_; }
  int cell() const { return cell_; }
  bool inFlight() const { return inFlight_; }
  const Ref<MovieClip>& view() const { return view_; }
  const Ref<StarUpPanel>& starUpPanel() const { return starUp_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void destory() override;

  MinerRecord miner() const;
  EquipItem selectedItem() const;
  int selectedSlot() const { return page_ * CELLS + cell_; }
  void drawAll();
  void drawCells();
  void drawMark();
  void drawTabs();
  void updateQiangHuaPage(const EquipItem& item);
  void updateShengXingPage(const EquipItem& item);
  void drawRows(Container& page, const std::vector<MineCfg::EquipAttr>& now,
                const std::optional<std::vector<MineCfg::EquipAttr>>& next);
  void stepMiner(int by);
  void onCell(int c);
  void qiangHua();
  void shengXing();
  void tuo();
  void onUpgraded(int kind, const Value& answer, const EquipItem& item);
  void onTakenOff(const Value& answer, const EquipItem& item);
  void onFailed() { inFlight_ = false; }

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int minerId_ = 0;
  int page_ = 0;
  int cell_ = 0;
  bool starTab_ = false;
  bool inFlight_ = false;
  int openCount_ = 5;
  Callback<> closeCallBack_;
  Ref<MovieClip> view_;
  double mat0X_ = 0;
  Ref<EquipSelectPanel> selectPanel_;
  Ref<StarUpPanel> starUp_;
};

}  // namespace tillora
