// Tool-book training: a book from the warehouse adds training to one of a miner's five attributes, and each full 100
// raises that attribute's cap, never beyond the ceiling of the miner's type. Three equal books and some ingots make
// one book of the next star grade. The training pop-up shows one miner at a time with its five rows and the books
// held; the combine pop-up and a rule sheet open from it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineHomeData.h"
#include "runtime/core/Xml.h"

namespace tillora {

class DisplayObject;
class IFarmApplication;
class MineModel;
class MineView;
class MouseEvent;
class NMXPage;

// One row of the training pop-up: the trained value, the cap now, the ceiling and the bar's full scale.
struct TrainingRow {
  int trained = 0;
  int cap = 0;
  int ceiling = 0;
  int fullScale = 0;
  int experience = 0;
  int pid = 0;       // The number of the books that train it.
  int uncapped = 0;  // The type's maximum plus the cap raise, before the ceiling.
};

// The book pager that both pop-ups show: the warehouse's tool books, six to a page.
class ToolBookShelf {
 public:
  static constexpr int COLUMNS = 6;
  static constexpr int CELL = 90;
  static constexpr int GAP = 15;

  // The ids of the warehouse's tool books held, in warehouse order.
  static std::vector<int> bookIds(const MineModel& model);
  // Builds the pager the first time, then gives it the new ids; "noTipsT" shows when there are none.
  void build(Sprite& skin, const MineModel& model, Ref<Object> owner);
  // Rewrites the counts of the cells shown; true when one of them has reached 0.
  bool drawCounts(const MineModel& model);
  // The book of a cell, 0 for anything else.
  int bookOf(const DisplayObject* cell) const;
  const Ref<NMXPage>& pager() const { return pager_; }

 private:
  Ref<NMXPage> pager_;
  std::map<const DisplayObject*, int> cells_;
};

class WorkerLevelUpPanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "WorkerLevelUpPanel";

  // `mineView` may be empty: the equipment screen opens the pop-up without one.
  WorkerLevelUpPanel(int minerId, Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  // The five rows of a miner, in the order rank, treasure, stamina, efficiency, load.
  static std::array<TrainingRow, 5> rows(const MineModel& model, const MinerRecord& miner);
  void onRefreshItemPage();
  void onUpdateEBookNums();
  void selectBook(int bookId, const MouseEvent* at = nullptr);
  void useBook();
  void showMiner(int minerId);
  int minerId() const { return minerId_; }
  const ToolBookShelf& shelf() const { return shelf_; }

 protected:
  void onInit() override;
  void onCloseHandler() override;

 private:
  void onClick(Event& click);
  void drawRows();
  void hideTip();

  int minerId_;
  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int selectedBook_ = 0;
  Ref<NMXPage> minerPager_;
  ToolBookShelf shelf_;
};

class ExpBookComposePanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "ExpBookComposePanel";
  static constexpr int COM_NEED_CNT = 3;

  ExpBookComposePanel(IFarmApplication& app, Ref<MineModel> mineModel);

  // The book that three of `srcItemId` make, 0 when there is none.
  static int getComposeItemId(int srcItemId);
  void chooseSource(int bookId);
  void onUpdateItemNums();
  void onUpdateListItemNums();
  void compose();
  int source() const { return source_; }
  int target() const { return target_; }
  bool refreshed() const { return refresh_; }

 protected:
  void onInit() override;
  void onCloseHandler() override;

 private:
  void onClick(Event& click);
  void onComposed(const Value& answer, int source);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int source_ = 0;
  int target_ = 0;
  bool refresh_ = false;
  ToolBookShelf shelf_;
};

class WorkerLevelUpRulePanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "WorkerLevelUpRulePanel";
  WorkerLevelUpRulePanel();
};

}  // namespace tillora
