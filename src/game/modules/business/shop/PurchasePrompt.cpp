/*
 * Keeps one quantity dialog at a time and prices it as quantity times unit price. A changed number
 * goes through changeNumHanler(), and the OK button leads to buyItemHandler(), which hands the
 * quantity on only if the balance covers the price. onBuy_ also marks the dialog as open:
 * closeSellPanel() empties it first, while panel_ stays until the pop-up has gone.
 */
#include "game/modules/business/shop/PurchasePrompt.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"

namespace tillora {

void PurchasePrompt::open(int unitPrice, Callback<int> onBuy) {
  if (panel_) return;
  unitPrice_ = unitPrice;
  onBuy_ = std::move(onBuy);
  panel_ = make<ShopInputPanel>(buyType_);
  panel_->setScale(Consts::GLINT_SCREEN_SCALE_V);
  panel_->addEventListener(InputPanel::CHANGE_NUM, this, &PurchasePrompt::changeNumHanler);
  panel_->addEventListener(InputPanel::CLICK_OK_BTN, this, &PurchasePrompt::buyItemHandler);
  panel_->setLeftBtnEnabled(false);
  showPrice();
  app_.popUpWin(panel_, Utils::createNatModal, {}, weak(this, &PurchasePrompt::closeSellPanel));
}

void PurchasePrompt::closeSellPanel() {
  // A second call returns here, so onClosed_ runs once for each dialog.
  if (!std::exchange(onBuy_, nullptr)) return;
  panel_->removeEventListeners(this);
  app_.removePopUpWin(panel_, weak(this, [this] { panel_ = nullptr; }));
  notify(onClosed_);
}

double PurchasePrompt::shortfall() const {
  // A price of 500 against a balance of 300 gives 200; an equal balance gives 0, which passes.
  return static_cast<double>(panel_->price()) - (forGold() ? app_.hostPlayerMoney() : app_.hostCoupon());
}

void PurchasePrompt::showPrice() {
  panel_->setPrice(panel_->num() * unitPrice_);
  panel_->setRedTip(shortfall() > 0);
}

void PurchasePrompt::changeNumHanler(Event& event) {
  if (panel_->stepWithin(event.data, 1, maximum())) {
    app_.showAlert("单次购买数量必须小于" + std::to_string(maximum()));
    FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
  }
  showPrice();
}

void PurchasePrompt::buyItemHandler() {
  // On iOS a number that is still being typed has not been reported.
  panel_->stepWithin(panel_->num(), 1, maximum());
  // Has to come before shortfall(), which reads the price back from the panel.
  showPrice();
  if (const double missing = shortfall(); missing > 0) {
    FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
    return app_.showDialog(forGold() ? "金币不足" : "点券不足", {}, true, {},
                           (forGold() ? "您还缺少金币" : "您还缺少点券") + toText(missing));
  }
  app_.showLoading();
  // Has to run before closeSellPanel(), which empties onBuy_.
  notify(onBuy_, panel_->num());
  closeSellPanel();
}

}  // namespace tillora
