// Runs the warehouse window: its tabs and search, locking, selling one kind through the quantity dialog or a whole tab,
// and crediting the player with what a sale brought.
#pragma once

#include "game/modules/business/warehouse/WarehouseBagModel.h"

namespace tillora {

class IFarmApplication;
class WarehouseInputPanel;
class WarehouseMainView;

class WarehouseController final : public Object {
 public:
  WarehouseController(IFarmApplication& app, Ref<WarehouseBagModel> model) : app_(app), model_(std::move(model)) {}

  void openView();
  void closeView();
  // These two do nothing while the window is closed.
  void showCategory(const std::string& category);
  void removeList();
  void destroy();

 private:
  void init() override;
  void onOpened();
  void onBannerTapped();
  void showBalances();
  void showTotal();
  void selectTab(int index);
  void onSearch(Event& event);
  void search();
  void showSearchResult();
  void clearSelection();

  void onCardChosen(Event& event);
  void offerToUnlock(const Ref<WareHouseItem>& item);
  void openSellDialog();
  void onCountChanged(Event& event);
  void showPrice();
  void onSaleConfirmed();
  void sellChosenItem();
  void closeSellDialog();
  void onSellDialogClosed();
  void onSellAll();
  void onSold(Event& event);

  IFarmApplication& app_;
  Ref<WarehouseBagModel> model_;
  Ref<WarehouseMainView> window_;
  Ref<WarehouseInputPanel> sellDialog_;
  int lastTab_ = 0;
  std::string searchText_;   // Empty without a search.
  std::string goodsOnSale_;  // How the sale tip will name what is being sold.
};

}  // namespace tillora
