// The coupon shop's window: a tab of seeds and a tab of fry, the second with a line of advice.
#pragma once

#include "game/modules/business/MainViewBase.h"

namespace tillora {

class CouponShopView final : public MainViewBase {
 public:
  void createContent() override;
  void createSearch();

 private:
  void init() override;
  Ref<TitleElement> createTitle() override;
  Ref<DisplayObject> createTitleTf() override;
  void createBackground(bool) override { drawPanel(); }
  Ref<TabButtonGround> createTabGround() override;
  Ref<MobileScroller> createScroller(const Value& data, bool isCashShop) override;
  void touchHandler(TouchEvent& event) override;

  Ref<DisplayObject> fishTips_;
  Ref<SearchBar> searchBar_;
};

}  // namespace tillora
