// Runs the gold shop: it opens the window at a page, fills it from the model, and applies what was bought to the
// player, the warehouse and the pond, also when the window has closed meanwhile.
#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class CashInfo;
class IFarmApplication;
class PurchasePrompt;
class ShopItem;
class ShopModel;
class ShopView;

class ShopController final : public Object {
 public:
  explicit ShopController(IFarmApplication& app) : app_(app) {}

  void initialize();
  // `type` is as for INewShopAPI::openView(). A window that is open only turns to that page.
  void showView(const std::string& type = {}, bool isActEnterShow = true);
  void removeView();
  void destory();

 private:
  enum class Page { None, Entry, Goods, Recharge };

  void listenToView();
  void showPage(const std::string& type);
  void turnTo(Page page);
  void showEnter();
  void showGoods(int tab);
  void showPay();
  void showBalances();

  void requestTab(int tab);
  void onTabTapped(Event& event);
  void onSearchChanged(Event& event);
  void onListLoaded(Event& event);
  void showSearchResult();
  void showList(const Value& items, std::string_view emptyText, bool isCashShop = false);

  void onItemSelected(Event& event);
  void recharge(const CashInfo& package);
  void offer(const Ref<ShopItem>& goods);
  void resetSelected();
  void onBuyComplete(Event& event);
  std::string receiveSeeds(const Value& answer);
  std::string receiveFry(const Value& answer);
  void onRequestFailed(Event& event);

  IFarmApplication& app_;
  Ref<ShopModel> model_;
  Ref<ShopView> view_;
  Ref<PurchasePrompt> prompt_;
  Page page_ = Page::None;
  std::string search_;  // Empty unless the goods page shows a search.
  int lastTappedTab_ = 0;
  bool isActEnterShow_ = true;
};

}  // namespace tillora
