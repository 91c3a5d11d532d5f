/*
 * Connects the window with the model and the purchase prompt. Opening fills the window and shows
 * the seeds; after that the window's events drive everything: a tab or a search replaces the list,
 * and a selected card goes through the level and pond checks to the prompt, whose quantity is
 * passed to the model. view_ is null while no window is open, and initialize() must run before
 * openView().
 */
#include "game/modules/business/couponShop/CouponShopController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/business/couponShop/CouponGoods.h"
#include "game/modules/business/couponShop/CouponShopModel.h"
#include "game/modules/business/couponShop/CouponShopView.h"
#include "game/modules/business/shop/PurchasePrompt.h"
#include "game/modules/business/shop/Purchases.h"
#include "game/modules/business/shop/ShopModel.h"
#include "game/modules/common/SearchBar.h"
#include "game/utils/Utils.h"

namespace tillora {
namespace {

constexpr int kSeedTab = 0;
constexpr int kFishTab = 1;

}  // namespace

void CouponShopController::initialize() {
  model_ = make<CouponShopModel>(app_);
  prompt_ = make<PurchasePrompt>(app_, ShopInputPanel::COUPONS, weak(this, &CouponShopController::resetSelected));
  // This module outlives a logout; its window must not.
  app_.addEventListener(Consts::EVENT_LOGOUT, this, &CouponShopController::removeView);
}

void CouponShopController::openView() {
  // The cards read this shared player to decide on their mask, so it is set before a list is
  // built.
  ShopModel::hostPlayer = app_.hostPlayer();
  if (!view_) createView();
  view_->createContent();
  // createContent() selects the first tab without raising SELECT_TAB, so the matching list is
  // requested here.
  viewGoToTab(kSeedTab);
}

void CouponShopController::createView() {
  view_ = make<CouponShopView>();
  app_.popUpWin(view_, Utils::createGltModal, weak(view_.get(), &CouponShopView::createSearch));
  view_->addEventListener(CouponShopView::CLOSE_VIEW, this, &CouponShopController::removeView);
  view_->addEventListener(CouponShopView::SELECT_TAB, this, &CouponShopController::selectTabHandler);
  view_->addEventListener(Event::CHANGE, this, &CouponShopController::changeHandler);
  view_->addEventListener(SearchBar::EVENT_SEARCH, this, &CouponShopController::searchSeedHandler);
}

void CouponShopController::removeView() {
  if (!view_) return;
  prompt_->closeSellPanel();
  // The listeners go first, so that nothing the window raises while closing comes back here.
  view_->removeEventListeners(this);
  // view_ is already null when the window is taken down, so a nested call to removeView() returns
  // at once.
  app_.removePopUpWin(std::exchange(view_, nullptr));
  app_.dispatch(Consts::EVENT_CLOSE_COUPON_SHOP);
}

void CouponShopController::viewGoToTab(int tab) {
  tab_ = tab;
  Value& goods = tab == kFishTab ? fish_ : seeds_;
  // Each list is built once and kept when the window closes. It depends on the configuration, not
  // on the player.
  if (goods.isNone()) goods = tab == kFishTab ? model_->getCouponFishsBuy() : model_->getCouponSeedsBuy();
  view_->initializeScroller(goods);
  // Follows initializeScroller(), which puts up the tip for an empty list; the text also has to
  // replace one left by a search.
  view_->updateEmptyTip(ShopModel::EMPTY_TIPS);
}

void CouponShopController::selectTabHandler(Event& event) { viewGoToTab(event.data.toInt()); }

void CouponShopController::searchSeedHandler(Event& event) {
  const std::string text = event.data.textOr();
  // An empty box, or one that still holds its hint, brings back the full list of the current tab.
  if (text.empty() || text == ShopModel::SEARCH_TIPS) return viewGoToTab(tab_);
  view_->initializeScroller(model_->searchShopData(text));
  view_->updateEmptyTip(ShopModel::SEARCH_EMPTY_TIPS);
}

void CouponShopController::changeHandler(Event& event) {
  const auto goods = CouponGoods::of(event.data);
  // A cleared selection arrives as an event without an item and ends here. That includes the one
  // resetSelected() causes after a failed check.
  if (!goods) return;
  if (!purchases::checkLevel(app_, goods->level) || !checkPond(*goods)) return resetSelected();
  // The id and type are copied because `goods` is gone by the time the player confirms a quantity.
  prompt_->open(goods->price, weak(this, [this, id = goods->id, type = goods->type](int quantity) {
                  model_->buyItem(id, type, quantity);
                }));
}

bool CouponShopController::checkPond(const CouponGoods& goods) {
  if (goods.pondSuffices(*app_.hostPlayer())) return true;
  const std::string pond = goods.pondName();
  app_.showAlert(pond.empty() ? "您的鱼塘等级不足" : "鱼塘解锁 " + pond + " 可购买。");
  return false;
}

void CouponShopController::resetSelected() {
  if (view_) view_->resetSelected();
}

}  // namespace tillora
