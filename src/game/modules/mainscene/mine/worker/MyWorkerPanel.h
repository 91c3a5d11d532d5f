// The miner roster: the player's miners three to a page, in the classic view (attributes, skill, day's dispatches,
// training cool-down; fire, train, level up) or the dream view (HP, dream skills and bonds; fire, heal, attribute
// grid). It sorts the home data's own miner list in place, so that other screens show that order too. It also raises
// the miner quota, sells HP potions and opens the miner house.
#pragma once

#include <string>

#include "game/modules/common/DreamyArenaViewBase.h"
#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;
class PopupPanel;

class MyWorkerPanel final : public MineViewBase {
 public:
  static constexpr EventType SHOW_COURSE_PANEL = "showCoursePanel";
  static constexpr char TIP_GROUP[] = "Mine.MyWorkerPanel";
  static constexpr int CARDS = 3;

  MyWorkerPanel(Weak<MineView> mineView, int page, IFarmApplication& app, Ref<MineModel> mineModel);

  // Sorts the miners by the remembered mode and draws `page` in the present view.
  void setInfo(int page);
  void onClickFireCallBack();
  void onClickInMinerHouseCallBack();
  void onMinerOutHouseSuccess(const Value& miner);
  void openMinerHouseView(const Value& answer);

  int page() const { return page_; }
  int lastPage() const;
  bool dreamMode() const { return dream_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void sortMiners();
  void drawCard(int slot, const MinerRecord* miner);
  void drawClassic(MovieClip& card, const MinerRecord& miner);
  void drawDream(MovieClip& card, const MinerRecord& miner);
  void drawLimited();
  void afterMinerLeft(int id);
  std::string sortMode() const;
  MinerRecord minerOfCard(const DisplayObject& button) const;
  void switchSort();
  void switchMode();
  void openHelp();
  void onFire(const MinerRecord& miner);
  void keepPopup(Ref<DreamyArenaViewBase> popup);
  void onTrain(const MinerRecord& miner);
  void onLevelUp(const MinerRecord& miner);
  void onSkillSlot(const MinerRecord& miner);
  void onAttributeGrid(const MinerRecord& miner);
  void expandQuota();
  void onExpansionTap(const Ref<DisplayObject>& tapped);
  void sendToHouse();
  void openHouse();
  void openBloodList(const MinerRecord& miner, const DisplayObject& button);
  void closeBloodList();
  void drawPotionCounts();
  void usePotion(int n);
  void buyPotion(int n);

  Weak<MineView> mineView_;
  int page_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  bool dream_ = false;
  int chosen_ = 0;
  int healed_ = 0;
  int expansionPrice_ = 0;
  bool isRequest_ = false;
  std::string localSort_ = "busy";  // Without a scene, as in a test.
  Ref<PopupPanel> expansion_;
  Ref<DreamyArenaViewBase> popupView_;  // The fire choice, the house or the grid, kept while it shows.
};

}  // namespace tillora
