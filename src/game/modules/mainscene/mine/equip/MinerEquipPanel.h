// The mine's equipment screen: the player's miners five at a time and, for the selected one, its picture, HP, skills,
// bond, the ten attribute totals and the eight equipment slots. From it the player puts items on, strengthens, stars
// up or takes them off, drinks HP potions, and goes on to the miner's training. It sends nothing itself.
//
// The selected miner is held by its id and looked up in the home data whenever it is drawn or handed on, since the
// countdown's reload replaces the miner list under an open screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class EquipQhSxPanel;
class EquipSelectPanel;
class IFarmApplication;
class MineModel;
class MovieClip;

class MinerEquipPanel final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 5;
  static constexpr int SLOTS = 8;
  static constexpr int DEFAULT_OPEN_SLOTS = 5;
  static constexpr char TIPS_GROUP[] = "MinerEquipPanel.SkillTips";

  MinerEquipPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  void setSelMiner(int id);

  // ---- The equipment model that the screen and its panels share.

  // Sorts the home data's own miner list in place: more stars first, then the available, then the higher id.
  static void sortMinerList(const Value& miners);
  // The first `equipOpenCount` slots are open: the add-on's `limit`, 5 without the section, at most 8.
  static int equipOpenCount();
  // The item index worn at each open slot, −1 for none; a slot past the open count is left out.
  static std::vector<int> slotItems(const MinerRecord& miner, int openCount);
  // T1 to T10 of the miner, in the order and with the roundings of the screen.
  static std::array<double, 10> getMinerTotalAttr(const MineModel& model, const MinerRecord& miner);
  // "职级:55" or "暴击:2.5%".
  static std::string totalText(int type, double value);
  // A value of an equipment attribute as shown: plain, or per mille as a percent with one decimal.
  static std::string attrValueText(int value, int valueType);
  // Writes the five attributes that a put-on, take-off, strengthen or star-up answered into the record.
  static void takeAnswerAttrs(const MinerRecord& miner, const Value& answer);
  // A line break after every `every` UTF-16 units, from the end backwards.
  static std::string breakEvery(const std::string& text, int every);
  // For the "upBt" and "downBt" of a list of `pageCount` pages from 0: whether `page` could turn back or on (and did).
  static bool turnPage(const std::string& name, int& page, int pageCount);

  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  int selectedPosition() const { return selPos_; }
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onInitToStage() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void destory() override;

  MinerRecord selectedMiner() const;
  void drawList();
  void drawMiner();
  void drawSlots();
  void drawSkills(const MinerRecord& miner);
  void drawBond(const MinerRecord& miner);
  void onSlot(int slot);
  void redraw();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> view_;
  int page_ = 0;
  int pageCount_ = 0;
  int selPos_ = 0;
  int selMinerId_ = 0;  // 0 while no head is selected.
  int openCount_ = DEFAULT_OPEN_SLOTS;
  Ref<EquipSelectPanel> selectPanel_;
  Ref<EquipQhSxPanel> qhSxPanel_;
};

// The static help sheet of the ten attributes.
class EquipAttrInfoPanel final : public MineViewBase {
 private:
  friend Ref<EquipAttrInfoPanel> make<EquipAttrInfoPanel>();
  EquipAttrInfoPanel() = default;
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
};

}  // namespace tillora
