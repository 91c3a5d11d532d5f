// Runs the coupon shop's window: its two lists, the search, and the checks before a purchase.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class CouponShopModel;
class CouponShopView;
class IFarmApplication;
class PurchasePrompt;
struct CouponGoods;

class CouponShopController final : public Object {
 public:
  explicit CouponShopController(IFarmApplication& app) : app_(app) {}

  void initialize();
  // A window that is open is only filled anew.
  void openView();
  void removeView();

 private:
  void createView();
  void viewGoToTab(int tab);
  void selectTabHandler(Event& event);
  void searchSeedHandler(Event& event);
  void changeHandler(Event& event);
  bool checkPond(const CouponGoods& goods);
  void resetSelected();

  IFarmApplication& app_;
  Ref<CouponShopModel> model_;
  Ref<CouponShopView> view_;
  Ref<PurchasePrompt> prompt_;
  Value seeds_;  // Both are built when they are first shown.
  Value fish_;
  int tab_ = 0;
};

}  // namespace tillora
