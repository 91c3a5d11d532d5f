// One miner's attribute grid: pages of two spirals of seven cells, the bonus of every unlocked cell, marks on the cells
// that can be unlocked next, the selected cell's description and up to two priced ways to unlock it. The opener sets
// the public fields before show().
#pragma once

#include <array>
#include <string>

#include "game/modules/common/DreamyArenaViewBase.h"
#include "game/modules/mainscene/mine/MineHomeData.h"
#include "runtime/core/Xml.h"

namespace tillora {

class DreamyArenaMinerAttributeDescribeView;
class DreamyArenaModel;

class DreamyArenaMinerAttributeUnLockView final : public DreamyArenaViewBase {
 public:
  static constexpr int CELLS_SHOWN = 14;
  static constexpr int SPIRAL = 7;

  explicit DreamyArenaMinerAttributeUnLockView(IFarmApplication& app) : DreamyArenaViewBase(app) {}

  void show() override;

  int _star = 0;
  int _minerId = 0;
  Value _attr_list = Value::list();  // The miner record's own `attrData`.
  MinerRecord _miner;
  Ref<Object> _myWorkerPanel;

  int page() const { return page_; }
  int lastPage() const { return lastPage_; }
  int selected() const { return selected_; }
  // The grid index that view position v (1 to 14) shows on a page.
  static int gridIndexAt(int page, int v);
  // "矿工碎片", "星钻", "宝石" or "财宝币".
  static std::string currencyName(int currency);
  // A per-mille bonus as tenths: 15 is "1.5".
  static std::string perMille(int value);
  bool isUnlocked(int gridIndex) const;
  const Ref<DreamyArenaMinerAttributeDescribeView>& summary() const { return summary_; }

  // Pays with option 1 or 2 of the selected cell.
  void payWith(int option);
  void openSummary();

 private:
  void init() override;
  void onInitToStage() override;
  void onClick(MouseEvent& click) override;
  void reset();
  void clear();
  void refresh();
  void drawPage();
  void drawSelection();
  void markUnlockable(int gridIndex);
  int positionOf(int gridIndex) const;
  void unlock(int currency, int price);
  void onUnlocked(int currency, int price);

  DreamyArenaModel* model_ = nullptr;
  int page_ = 1;
  int lastPage_ = 1;
  int selected_ = 0;
  int cellCount_ = 0;
  Ref<DreamyArenaMinerAttributeDescribeView> summary_;
};

}  // namespace tillora
