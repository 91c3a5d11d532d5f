// Asks how many of a shop's goods to buy, and lets the purchase through, once, if the player can pay for it.
#pragma once

#include "game/modules/business/shop/ShopInputPanel.h"

namespace tillora {

class IFarmApplication;

class PurchasePrompt final : public Object {
 public:
  // `buyType` is ShopInputPanel's. `onClosed` runs whenever the dialog starts to close. Bind callbacks with weak().
  PurchasePrompt(IFarmApplication& app, int buyType, Callback<> onClosed)
      : app_(app), buyType_(buyType), onClosed_(std::move(onClosed)) {}

  // Does nothing while the dialog shows. `onBuy` gets the quantity, and must see to it that the spinner goes again.
  void open(int unitPrice, Callback<int> onBuy);
  void closeSellPanel();

 private:
  bool forGold() const { return buyType_ == ShopInputPanel::GOLD; }
  int maximum() const { return forGold() ? 9999 : 999; }
  // Above 0 when the price is too high.
  double shortfall() const;
  void showPrice();
  void changeNumHanler(Event& event);
  void buyItemHandler();

  IFarmApplication& app_;
  int buyType_;
  Callback<> onClosed_;
  Ref<ShopInputPanel> panel_;
  int64_t unitPrice_ = 0;
  Callback<int> onBuy_;  // Empty once the dialog is closing.
};

}  // namespace tillora
