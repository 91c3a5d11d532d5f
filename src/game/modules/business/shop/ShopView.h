// The shop's window, with an entry page, a goods page and a recharge page. It only shows and reports.
#pragma once

#include "game/modules/business/MainViewBase.h"

namespace tillora {

class IFarmApplication;
class ShopEnterView;

class ShopView final : public MainViewBase {
 public:
  static constexpr EventType ENTER_SHOP = "enterShop";
  static constexpr EventType ENTER_PAY = "enterPay";
  static constexpr EventType BACK = "back";

  explicit ShopView(IFarmApplication& app) : app_(app) {}

  // Remove the present page before showing another. The goods and the packages come through initializeScroller().
  void showEnter();
  void showNormalShop(int index);
  // Also asks for the star-diamond balance.
  void showPayShop();
  void removeEnterView();
  void removeSubView();

  void showEmptyTip(std::string_view text) override;

 private:
  void init() override;
  Ref<TitleElement> createTitle() override;
  void createBackground(bool first) override;
  Ref<TabButtonGround> createTabGround() override;
  Ref<MobileScroller> createScroller(const Value& data, bool isCashShop) override;
  void touchHandler(TouchEvent& event) override;

  void removeTitle() { replaceTitle(nullptr); }
  void createSeedTitle();
  void createCashTitle();
  void createPayTab();
  void createPayNotes();

  IFarmApplication& app_;
  Ref<Button> backBtn_;
  Ref<ShopEnterView> enterView_;
  Ref<SearchBar> searchBar_;
  Ref<TabButtonGround> payTab_;
  Ref<gpu::Sprite> payNotes_;
  Ref<DisplayObject> rebateBtn_;
};

}  // namespace tillora
