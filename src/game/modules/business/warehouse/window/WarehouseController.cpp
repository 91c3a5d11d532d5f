/*
 * Connects the warehouse model with its window and the dialogs for selling. Opening the window
 * requests the first category, and showCategory fills the list; taps, searches and locks come back
 * as window events and go on to the model. A sale starts from a chosen card or from the sell-all
 * button, and both end in onSold, which credits the player and shows the tip. The window and the
 * quantity dialog exist only while open, so callbacks that may come late check for them first. An
 * empty searchText_ means that a tab is shown, not search results.
 */
#include "game/modules/business/warehouse/window/WarehouseController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/business/warehouse/window/SellTipPanel.h"
#include "game/modules/business/warehouse/window/WarehouseInputPanel.h"
#include "game/modules/business/warehouse/window/WarehouseMainView.h"
#include "game/modules/business/warehouse/window/WarehouseScrollItemRenderer.h"
#include "game/modules/common/SearchBar.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// Counted from 0 in WarehouseBagModel::contents() and in the view's full row of tabs, so it has to
// change with their order.
constexpr int kCouponTab = 3;
constexpr int kLowestCount = 1;

}  // namespace

void WarehouseController::init() {
  model_->addEventListener(WarehouseBagModel::SELL_ITEM, this, &WarehouseController::onSold);
  model_->addEventListener(WarehouseBagModel::CHANGE_TOTAL, this, &WarehouseController::showTotal);
}

// Listeners go first, so that neither the model nor the window calls back into the controller
// while the pop-ups are taken down.
void WarehouseController::destroy() {
  model_->removeEventListeners(this);
  closeSellDialog();
  if (!window_) return;
  window_->removeEventListeners(this);
  app_.removePopUpWin(std::exchange(window_, nullptr), {}, false);
}

// ---- The window.

void WarehouseController::openView() {
  if (window_) return;
  app_.showActivityEnter(false);
  window_ = make<WarehouseMainView>();
  lastTab_ = 0;
  searchText_.clear();
  app_.setPersonViewVisible(false);
  showBalances();
  app_.showLoading();
  app_.popUpWin(window_, Utils::createGltModal, weak(this, &WarehouseController::onOpened));

  using Self = WarehouseController;
  window_->addEventListener(WarehouseMainView::SELL_ALL_ITEM, this, &Self::onSellAll);
  window_->addEventListener(MainViewBase::SELECT_TAB, this, [this](Event& tap) { selectTab(tap.data.toInt()); });
  window_->addEventListener(MainViewBase::CLOSE_VIEW, this, &Self::closeView);
  window_->addEventListener(MainViewBase::CLICK_BANNER, this, &Self::onBannerTapped);
  window_->addEventListener(Event::CHANGE, this, &Self::onCardChosen);
  window_->addEventListener(SearchBar::EVENT_SEARCH, this, &Self::onSearch);
  window_->addEventListener(WarehouseScrollItemRenderer::LOCK_ITEM, this,
                            [this](Event& tap) { model_->setlock(tap.data.as<WareHouseItem>()); });
}

// The window may have been closed before its opening finished. The first category matches
// lastTab_, which openView set to 0.
void WarehouseController::onOpened() {
  if (!window_) return;
  window_->createSearch();
  model_->requestContent(WarehouseBagModel::contents().front());
}

void WarehouseController::closeView() {
  if (!window_) return;
  // Emptied before the teardown, so that anything called meanwhile finds no window and does
  // nothing.
  const auto window = std::exchange(window_, nullptr);
  window->removeEventListeners(this);
  window->removeScroller();
  app_.removePopUpWin(window);
  app_.hideLoading("all");
  app_.setPersonViewVisible(true);
  app_.showActivityEnter(true);
}

void WarehouseController::onBannerTapped() {
  closeView();
  app_.showSkyWheel();
}

void WarehouseController::showBalances() {
  if (window_) window_->setPersonInfoView(app_.hostPlayerExp(), app_.hostPlayerMoney(), app_.hostPlayerCash());
}

// The total of the list counted last. A search clears the line, but a later count shows again.
void WarehouseController::showTotal() {
  if (window_) window_->setTotalValue(model_->sellTotal());
}

// Fills the window with one category. createContent comes first because it builds the total line,
// and showTotal last because the line is worded after the selected tab.
void WarehouseController::showCategory(const std::string& category) {
  if (!window_) return;
  const auto contents = WarehouseBagModel::contents();
  const auto place = std::ranges::find(contents, category);
  window_->createContent();
  window_->initializeScroller(toListData(model_->getDataContent(category)));
  // The place in contents() is also the tab's index. A category that is not listed gives -1, for
  // which the window uses its general word for goods.
  window_->selectedTab(place == contents.end() ? -1 : static_cast<int>(place - contents.begin()));
  showTotal();
}

void WarehouseController::removeList() {
  if (window_) window_->removeScroller();
}

void WarehouseController::clearSelection() {
  if (window_) window_->resetSelected();
}

void WarehouseController::selectTab(int index) {
  if (index < 0) return;
  window_->scrollPostition = 0;
  lastTab_ = index;
  // Leaves search mode; a search answer that arrives after this is dropped by showSearchResult.
  searchText_.clear();
  // The coupon tab needs two requests: this one for the fish, and the usual one for its own
  // category.
  if (index == kCouponTab) model_->requestContent(Consts::WAREHUSE_COUPON_FISH_PRODUCT);
  model_->requestContent(WarehouseBagModel::contents().at(index));
  window_->setSellButtonVisible(index != kCouponTab);
  window_->updateEmptyTip(WarehouseMainView::EMPTY_TEXT);
}

// ---- Searching.

void WarehouseController::onSearch(Event& event) {
  searchText_ = event.data.textOr();
  // The hint counts as no text, since it stands in the box as a prompt. Clearing the box returns
  // to the tab chosen last.
  if (searchText_.empty() || searchText_ == WarehouseMainView::SEARCH_HINT) return selectTab(lastTab_);
  search();
}

// Asks for the whole bag before filtering, because a search covers goods of the other tabs too.
// Also run again when the quantity dialog closes during a search, so that the results show what is
// left.
void WarehouseController::search() { model_->requestBagAllContent(weak(this, &WarehouseController::showSearchResult)); }

void WarehouseController::showSearchResult() {
  // By the time the answer comes, the window may be closed or a tab chosen, which empties the
  // text.
  if (!window_ || searchText_.empty()) return;
  const WareHouseItems found = model_->searchBagData(searchText_);
  window_->scrollPostition = 0;
  window_->setTotalValue(0);
  window_->initializeScroller(toListData(found));
  if (found.empty()) window_->updateEmptyTip("仓库里没有您要搜索的蔬果、成鱼或种子");
  // Results are not one category, and selling all works on the category of the selected tab.
  window_->setSellButtonVisible(false);
}

// ---- Selling one kind.

void WarehouseController::onCardChosen(Event& event) {
  // The open dialog is about the item that was chosen before.
  if (sellDialog_) return clearSelection();
  // The model's curItem is what the quantity dialog reads for its price, limit and icon until the
  // sale is sent.
  const auto item = model_->curItem = event.data.as<WareHouseItem>();
  if (!item) return;
  item->isLock == 1 ? offerToUnlock(item) : openSellDialog();
}

void WarehouseController::offerToUnlock(const Ref<WareHouseItem>& item) {
  const auto unlock = [this, item] {
    // The padlock on a card calls setlock for locked and unlocked goods alike, so the state is
    // checked again here: the item may have been unlocked while the question stood open.
    if (item->isLock == 1) model_->setlock(item);
    clearSelection();
  };
  app_.showDialog("解锁物品后才可进行操作。\n是否解锁？", weak(this, unlock), false,
                  weak(this, &WarehouseController::clearSelection));
}

// Opens the quantity dialog for curItem. The count is set before showPrice, which reads it, and
// the left button starts disabled because the count is already at its lowest.
void WarehouseController::openSellDialog() {
  sellDialog_ = make<WarehouseInputPanel>();
  sellDialog_->setScale(Consts::GLINT_SCREEN_SCALE_V);
  sellDialog_->setNum(kLowestCount);
  sellDialog_->showIcon(!model_->curItem->bCoupon, model_->curItem->bCoupon);
  sellDialog_->setLeftBtnEnabled(false);
  showPrice();
  sellDialog_->addEventListener(InputPanel::CHANGE_NUM, this, &WarehouseController::onCountChanged);
  sellDialog_->addEventListener(InputPanel::CLICK_OK_BTN, this, &WarehouseController::onSaleConfirmed);
  app_.popUpWin(sellDialog_, Utils::createNatModal, {}, weak(this, &WarehouseController::closeSellDialog));
}

void WarehouseController::onCountChanged(Event& event) {
  // The upper limit is never below the lower one: 7 in stock allow 1 to 7, and 0 in stock still
  // gives the range 1 to 1.
  sellDialog_->stepWithin(event.data, kLowestCount, std::max(kLowestCount, model_->curItem->amount));
  showPrice();
}

// Widened before multiplying: 100000 pieces at 50000 each make 5000000000, which does not fit in
// 32 bits.
void WarehouseController::showPrice() { sellDialog_->setPrice(int64_t{sellDialog_->num()} * model_->curItem->sale); }

void WarehouseController::onSaleConfirmed() {
  if (model_->isSelling()) return;
  // Seeds take one more question first; declining it closes the quantity dialog as well.
  if (!model_->curItem->isSeed) return sellChosenItem();
  app_.showDialog("种子的出售价低于购入价！", weak(this, &WarehouseController::sellChosenItem), false,
                  weak(this, &WarehouseController::closeSellDialog), "你确定要出售吗？");
}

// Runs at once or after the seed question, during which the dialog may have closed or a sale
// begun, hence the repeated checks. The count is limited to the stock first and raised to 1 last:
// with 7 in stock, 12 becomes 7 and 0 becomes 1.
void WarehouseController::sellChosenItem() {
  if (!sellDialog_ || model_->isSelling()) return;
  const Ref<WareHouseItem> item = model_->curItem;
  // A number that is still being typed has not been checked yet.
  const int count = std::max(kLowestCount, std::min(sellDialog_->num(), item->amount));
  // Kept until onSold, whose event is read there for the sums alone.
  goodsOnSale_ = item->name + toText(count) + "个";
  app_.showLoading();
  model_->sell(item, count);
}

void WarehouseController::closeSellDialog() {
  // An untouchable dialog is one that is already closing, so a second call does nothing.
  // sellDialog_ stays set until the pop-up is gone, and until then onCardChosen opens no other.
  if (!sellDialog_ || !sellDialog_->touchable()) return;
  sellDialog_->setTouchable(false);
  sellDialog_->removeEventListeners(this);
  app_.removePopUpWin(sellDialog_, strong(this, &WarehouseController::onSellDialogClosed), false);
}

void WarehouseController::onSellDialogClosed() {
  // The member is emptied before the dialog is disposed of, which lets the next card open a new
  // one.
  std::exchange(sellDialog_, nullptr)->dispose();
  if (window_) searchText_.empty() ? clearSelection() : search();
}

// ---- Selling a tab.

void WarehouseController::onSellAll() {
  const int tab = window_->selectedTabIndex();
  const std::string category = tab < 0 ? "" : WarehouseBagModel::contents().at(tab);
  // Counted afresh for this tab, since the model's total may belong to another list.
  model_->countTotal(model_->getDataContent(category));
  if (model_->sellTotal() == 0) return app_.showDialog("您没有选择任何出售的物品", {}, true);
  if (tab == kCouponTab) return app_.showAlert("点券蔬果和成鱼不能一键出售哦。");

  // Keeps the category that the question was about, even if the selected tab changes before the
  // answer. A sale may also have begun by then.
  const auto sellAll = [this, category] {
    if (model_->isSelling()) return;
    goodsOnSale_ = "售出全部";
    model_->sellAll(category);
  };
  app_.showDialog("您确定要将全部" + window_->goodsWord() + "都出售吗？", weak(this, sellAll), false, {},
                  "出售后将不可赎回，请慎重操作！");
}

// Both kinds of sale finish here. The account is credited before showBalances reads it, and
// closing the dialog then clears the selection or repeats the search; after a sale without a
// dialog that last call does nothing.
void WarehouseController::onSold(Event& event) {
  app_.hideLoading("all");
  const int64_t gold = event.data["money"].toInt64(), coupons = event.data["coupon"].toInt64();
  app_.updateHostAccount(static_cast<double>(gold), 0, 0, static_cast<double>(coupons));
  make<SellTipPanel>(app_, goodsOnSale_, gold, coupons)->show();
  FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
  showBalances();
  closeSellDialog();
}

}  // namespace tillora
