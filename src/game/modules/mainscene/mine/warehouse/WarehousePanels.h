// The own mine's warehouse: the native window that pages through a category eight entries at a time, sells an entry
// and composes a miner from its fragments; the sale window; and the older GPU list of the same categories.
#pragma once

#include <array>
#include <vector>

#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/widgets/NumberChooser.h"
#include "runtime/core/Value.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;
class MineCommonButton;
class MineModel;
class MineView;
class MovieClip;
class WarehousePanelScroll;

// The warehouse's categories, in tab order, from 1.
struct WarehouseCategory {
  const char* caption;
  int first;
  int last;
};
inline constexpr std::array<WarehouseCategory, 5> kWarehouseCategories = {
    {{"所有", 1, 9999}, {"常规矿石", 1, 9}, {"稀有矿石", 11, 99}, {"工具/道具", 101, 999}, {"碎片", 1000, 1999}}};

namespace warehouse {
// The room used: every entry's count, whatever it is.
int usedRoom(const Value& rep);
// "used/max " as the capacity reads.
std::string capacityText(const Value& rep, int maxRep);
// The entries of tab 1 to 5 with a count above 0, in `rep` order; with `configuredOnly`, those with an item row.
std::vector<Value> entriesOf(const Value& rep, int tab, bool configuredOnly);
// The fragments one miner of this star costs: 10, 20, 25, 30, or 0 for another star.
int composePrice(int star);
// Whether a fragment id offers composing under the compose limit.
bool canCompose(int itemId, int limit);
// Opens the warehouse upgrade over everything, or says that the warehouse is at its largest.
void openUpgrade(IFarmApplication& app, const Ref<MineModel>& mineModel, Callback<> refreshCapacity,
                 Callback<> onClosed = {});
}  // namespace warehouse

class NewWareHousePanel final : public MineViewBase, public IWarehousePanel {
 public:
  static constexpr int PAGE_SIZE = 8;

  NewWareHousePanel(IFarmApplication& app, Ref<MineModel> mineModel);

  void refresh(int tab);
  void onRefresh() override { refresh(tab_); }
  void refreshCapacity();
  void oncloseBtnPanel() { closePanel(); }

  int tab() const { return tab_; }
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  const Ref<MovieClip>& skin() const { return skin_; }
  // The entry shown in row 1 to 8, or nothing.
  Value rowEntry(int row) const;
  // What a tap on a row's buttons does; the art's buttons call these.
  void sell(int row);
  void compose(int row);

 private:
  void init() override;
  void touchBeginHandler(MouseEvent& press) override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  int getAllNum(const std::vector<Value>& list);
  void refreshItem(const std::vector<Value>& list);
  void onComposeAnswer(const Value& answer);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  int tab_ = 1;
  int page_ = 1;
  int pageCount_ = 1;
  int length_ = 0;
  std::array<Value, PAGE_SIZE> shown_{};
  Value composing_;
  int composeLimit_ = 0;
};

class SalePanel final : public MineViewBase {
 public:
  // `opener` is a warehouse list (IWarehousePanel) that is redrawn after a sale.
  SalePanel(Weak<DisplayObject> opener, int id, int num, IFarmApplication& app, Ref<MineModel> mineModel);

  void sale();
  NumberChooser& chooser() { return chooser_; }
  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void showPrice();
  void onSold(int count);

  Weak<DisplayObject> opener_;
  int id_;
  int held_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  int price_ = 0;
  bool treasure_ = false;
  NumberChooser chooser_;
  int sent_ = 0;
};

// Opens the sale window over everything, and removes it on "closePanel".
void showSalePanel(IFarmApplication& app, const Ref<MineModel>& mineModel, const Weak<DisplayObject>& opener, int id,
                   int num);

class WarehousePanel final : public GlintMainViewBase, public IWarehousePanel {
 public:
  WarehousePanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  void onRefresh() override;
  void refreshCapacity();
  void selectTab(int tab);
  int selectedTab() const { return tab_; }
  const Ref<WarehousePanelScroll>& list() const { return list_; }
  // 620 by 460 times the screen scale.
  Rect boundsUnder(const Matrix& matrix) const override;

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void fill();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<WarehousePanelScroll> list_;
  Ref<GlintImageTextField> capacity_;
  Ref<MineCommonButton> upgradeBtn_;
  std::array<Ref<DisplayObject>, 5> tabs_{};
  std::array<Ref<GlintImageTextField>, 5> captions_{};
  int tab_ = 1;
};

}  // namespace tillora
