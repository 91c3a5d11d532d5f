// Runs the bag bar: slides it in for the plot, tank or fish that the player tapped, fills it with the items that fit,
// and applies the one that the player chooses.
#pragma once

#include "game/modules/business/warehouse/WarehouseBagModel.h"

namespace tillora {

class IFarmApplication;
class NewBagView;

class BagController final : public Object {
 public:
  BagController(IFarmApplication& app, Ref<WarehouseBagModel> model) : app_(app), model_(std::move(model)) {}

  // With `autoSelect`, a plot's land kind chooses the seed tab. Does nothing for a target of no known kind.
  void openBag(const Ref<Object>& target, bool autoSelect);
  void closeBag();
  // From the opening until the bar begins to slide out.
  bool bagShowFlag() const { return bagShowFlag_; }

  // A category's list has arrived or changed.
  void showCategory(const std::string& category);
  void onFrame();
  void destroy();

 private:
  void init() override;
  void createBag();
  void slideIn();
  void removeBag();
  void showOperation();

  bool isPlanting() const;
  std::string shownCategory() const;
  void loadList(bool isTabClick);
  void fillList(bool isTabClick);
  bool fits(const WareHouseItem& item) const;
  int fallbackTab(const WareHouseItems& seeds) const;
  void selectTab(int index);

  void onItemChosen(Event& event);
  void onItemUsed();
  void clearSelection();
  void refreshProgress();
  void onSpeedUp(Event& event);
  void onGotoShop();
  void onSearch(Event& event);

  IFarmApplication& app_;
  Ref<WarehouseBagModel> model_;
  Ref<NewBagView> bag_;
  bool bagShowFlag_ = false;
  // The list that is awaited was asked for by a tap on a tab, so the bag stays on that tab even if it is empty.
  bool awaitsTabClick_ = false;
  int frames_ = 0;
};

}  // namespace tillora
