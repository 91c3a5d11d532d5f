/*
 * Connects the shop window, the model and the quantity dialog. showPage() picks a page, and
 * turnTo() clears the old one; a goods page then asks the model for its list, which comes back
 * through onListLoaded(). A tapped card goes to recharge() or offer(), and the answer to a
 * purchase of goods reaches onBuyComplete(). view_ is set only while a window is held, whereas the
 * model and the prompt stay from initialize() on, so answers can come when there is no window.
 * page_ and search_ decide what a late list may still change.
 */
#include "game/modules/business/shop/ShopController.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/CashConfig.h"
#include "game/debug/Debugger.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/PlayerData.h"
#include "game/model/shop/ShopItem.h"
#include "game/modules/business/shop/PurchasePrompt.h"
#include "game/modules/business/shop/Purchases.h"
#include "game/modules/business/shop/ShopModel.h"
#include "game/modules/business/shop/ShopView.h"
#include "game/modules/common/SearchBar.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/Utils.h"

namespace tillora {
namespace {

constexpr int kAndroidRechargeWindow = 140002;
constexpr int kIosRechargeWindow = 130002;
constexpr char kPurchaseFailed[] = "购买失败了，请重试!";

}  // namespace

// showGoods() and offer() use model_ and prompt_ without a check, so this has to run before a view
// is shown.
void ShopController::initialize() {
  model_ = make<ShopModel>(app_.serverService());
  model_->addEventListener(ShopModel::LOAD_DATA_COMPLETE, this, &ShopController::onListLoaded);
  model_->addEventListener(ShopModel::BUY_COMPLETE, this, &ShopController::onBuyComplete);
  model_->addEventListener(ShopModel::LOAD_DATA_ERROR, this, &ShopController::onRequestFailed);
  ShopModel::hostPlayer = app_.hostPlayer();
  prompt_ = make<PurchasePrompt>(app_, ShopInputPanel::GOLD, weak(this, &ShopController::resetSelected));
  app_.addEventListener(Consts::EVENT_CHANGE_HOSTPLAYER, this, &ShopController::showBalances);
}

void ShopController::destory() {
  app_.removeEventListeners(this);
  model_->removeEventListeners(this);
  ShopModel::hostPlayer = nullptr;
  // Closed while view_ is still set, because closing the prompt resets the card selected there.
  prompt_->closeSellPanel();
  if (!view_) return;
  view_->removeEventListeners(this);
  app_.removePopUpWin(std::exchange(view_, nullptr), {}, false);
}

// ---- The window and its pages.

void ShopController::showView(const std::string& type, bool isActEnterShow) {
  // A window that others cleared their pop-up layer under (the mine and the sea do on leaving) is closed, not open.
  if (view_ && !view_->parent()) removeView();
  // Stored only after a stale window has been closed, so that removeView() above still follows the
  // choice made when that window was opened.
  isActEnterShow_ = isActEnterShow;
  app_.showActivityEnter(false);
  if (view_) return showPage(type);

  ShopModel::hostPlayer = app_.hostPlayer();
  view_ = make<ShopView>(app_);
  app_.setPersonViewVisible(false);
  showBalances();
  app_.showLoading();
  // The page waits for the pop-up to finish. By then this window may have been closed and another
  // opened, so the callback acts only if view_ is still the window it was made for.
  app_.popUpWin(view_, Utils::createGltModal, weak(this, [this, type, opened = Weak<ShopView>(view_)] {
                  if (view_ && view_ == opened.get()) showPage(type);
                }));
  listenToView();
}

void ShopController::listenToView() {
  view_->addEventListener(ShopView::CLOSE_VIEW, this, &ShopController::removeView);
  view_->addEventListener(ShopView::CLICK_BANNER, this, [this] {
    removeView();
    app_.showSkyWheel();
  });
  view_->addEventListener(ShopView::ENTER_SHOP, this, [this] {
    FarmAssetsManager::playSound(Consts::SOUND_CLICK);
    showGoods(0);
  });
  view_->addEventListener(ShopView::ENTER_PAY, this, [this] {
    FarmAssetsManager::playSound(Consts::SOUND_CLICK);
    showPay();
  });
  view_->addEventListener(ShopView::BACK, this, &ShopController::showEnter);
  view_->addEventListener(ShopView::SELECT_TAB, this, &ShopController::onTabTapped);
  view_->addEventListener(Event::CHANGE, this, &ShopController::onItemSelected);
  view_->addEventListener(SearchBar::EVENT_SEARCH, this, &ShopController::onSearchChanged);
}

void ShopController::removeView() {
  if (view_) {
    // Closed while it was still zooming in.
    if (page_ == Page::None) app_.hideLoading();
    view_->removeEventListeners(this);
    // Needs view_, so it comes before the exchange below. It leaves the loading sign alone for
    // None, which is why a window without a page yet has hidden it above.
    turnTo(Page::None);
    app_.removePopUpWin(std::exchange(view_, nullptr));
    app_.setPersonViewVisible(true);
    app_.dispatch(Consts::EVENT_CLOSE_SHOP);
  }
  // Stands outside the check on view_, so the choice is followed even when no window is open.
  if (isActEnterShow_) app_.showActivityEnter(true);
}

// An empty type gives the entry page, "-1" the recharge page and "2" the goods page at tab 2.
void ShopController::showPage(const std::string& type) {
  if (type.empty()) return showEnter();
  const int tab = Value(type).toInt();
  tab < 0 ? showPay() : showGoods(tab);
}

// Uses view_ without a check, so a window must exist. The search is dropped too, or onListLoaded()
// would put its results on the next goods page.
void ShopController::turnTo(Page page) {
  if (page != Page::None) app_.hideLoading();
  page_ = page;
  search_.clear();
  view_->removeEnterView();
  view_->removeSubView();
}

void ShopController::showEnter() {
  turnTo(Page::Entry);
  view_->showEnter();
}

// The page and its tab are set before the request, because a stored list is announced before
// requestTab() returns, and onListLoaded() checks both.
void ShopController::showGoods(int tab) {
  turnTo(Page::Goods);
  view_->showNormalShop(tab);
  requestTab(tab);
}

void ShopController::showPay() {
  turnTo(Page::Recharge);
  view_->showPayShop();
  const bool android = MobileSystemUtil::isAndroid();
  // The packages come from the configuration, so they are listed at once, without a request to the
  // model.
  const auto packages = CashConfig::getCashConfig();
  showList(Value::list({packages.begin(), packages.end()}), ShopModel::EMPTY_TIPS,
           (android ? CashConfig::cash_and_style : CashConfig::cash_ios_style) == 1);
  EventRecorder::startARequest(EventRecorder::UIWINDOW_OPEN);
  EventRecorder::recordUIWinOpenEvent(EventRecorder::UIWINDOW_OPEN,
                                      android ? kAndroidRechargeWindow : kIosRechargeWindow);
}

void ShopController::showBalances() {
  // Without a window there is nothing to fill; showView() calls this again for a new one.
  if (view_) view_->setPersonInfoView(app_.hostPlayerExp(), app_.hostPlayerMoney(), app_.hostPlayerCash());
}

// ---- Lists and searches.

void ShopController::requestTab(int tab) {
  // Cleared before the request, or onListLoaded() would take the tab's list for a sign to repeat
  // the search.
  search_.clear();
  // A tab past either end becomes the nearest valid one, so a number that is too large asks for
  // the last list.
  model_->requestContent(std::string(ShopModel::contents[std::clamp<int>(tab, 0, ShopModel::contents.size() - 1)]));
}

// The empty line belongs to the tab from the tap on, even if its list never comes.
void ShopController::onTabTapped(Event& event) {
  lastTappedTab_ = event.data.toInt();
  requestTab(lastTappedTab_);
  if (view_) view_->updateEmptyTip(ShopModel::EMPTY_TIPS);
}

void ShopController::onSearchChanged(Event& event) {
  const std::string text = event.data.textOr();
  // The hint text of the search bar counts as no search.
  if (!text.empty() && text != ShopModel::SEARCH_TIPS) {
    search_ = text;
    // The search runs over the stored lists, so the fish are fetched first if they are not there
    // yet. noRefresh keeps a fetched fish list from being announced as a page of its own. search_
    // is set before the call, as the callback may run at once.
    model_->requestContent(ShopModel::FISH, false, true, weak(this, &ShopController::showSearchResult));
  } else if (!search_.empty()) {
    // Reached when the text is cleared during a search; if none was on, the list stays as it is.
    view_->selectedTab(lastTappedTab_);
    requestTab(lastTappedTab_);
  }
}

// The player may have moved on since the list was asked for.
void ShopController::onListLoaded(Event& event) {
  if (!view_ || page_ != Page::Goods) return;
  app_.hideLoading();
  // During a search the new list is not shown itself, but the search is repeated, since it may now
  // find more.
  if (!search_.empty()) return showSearchResult();
  // A list that arrives after the player has changed to another tab is dropped. A guest's list is
  // shown whatever its name, because the model may announce the ordinary seeds in place of the tab
  // asked for.
  const bool itsTab = event.data["content"].toText() == ShopModel::contents.at(view_->selectedTabIndex());
  if (itsTab || GuestModeManager::gi().guestMode()) showList(event.data["value"], ShopModel::EMPTY_TIPS);
}

void ShopController::showSearchResult() {
  // Checked again because the window may have closed, or the search ended, before the fish
  // arrived.
  if (view_ && !search_.empty()) showList(model_->searchShopData(search_), ShopModel::SEARCH_EMPTY_TIPS);
}

void ShopController::showList(const Value& items, std::string_view emptyText, bool isCashShop) {
  view_->initializeScroller(items, isCashShop);
  view_->updateEmptyTip(emptyText);
}

// ---- Buying.

void ShopController::onItemSelected(Event& event) {
  if (event.data.isNone()) return;
  model_->curItem = event.data;
  if (const auto package = event.data.as<CashInfo>()) return recharge(*package);
  offer(event.data.as<ShopItem>());
}

void ShopController::recharge(const CashInfo& package) {
  auto onPaid = [this](const RequestResultEvent& result) {
    Debugger::log("addcash", result["addcash"]);
    // A result of 0 changes neither sound nor balances, but the selection is reset either way.
    if (result["addcash"].toInt() != 0) {
      FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
      showBalances();
    }
    resetSelected();
  };
  app_.openRechargeLumoCashPlatform(toInt(package.count()), weak(this, onPaid),
                                    weak(this, &ShopController::resetSelected));
  // Does not wait for the platform, so the card is not left selected meanwhile.
  resetSelected();
}

void ShopController::offer(const Ref<ShopItem>& goods) {
  // No dialog opens here whose closing would reset the selection, so it is reset directly.
  if (!purchases::checkLevel(app_, goods->level)) return resetSelected();
  // The callback holds its own reference to the goods, so it buys what the dialog was opened for,
  // even if curItem has changed.
  prompt_->open(goods->price, weak(this, [this, goods](int quantity) { model_->buyItem(goods, quantity); }));
}

void ShopController::resetSelected() {
  if (view_) view_->resetSelected();
}

void ShopController::onBuyComplete(Event& event) {
  app_.hideLoading();
  const Value answer = event.data["data"];
  const bool seeds = event.data["type"].toInt() == Consts::ITEM_TYPE_SEED;
  // The two kinds report success differently: seeds with ecode 0, fry with code 1.
  if (seeds && !answer["ecode"].looseEquals(0)) {
    return app_.showAlert(answer["direction"].truthy() ? answer["direction"].toText() : kPurchaseFailed);
  }
  if (!seeds && !answer["code"].looseEquals(1)) return app_.showAlert(kPurchaseFailed);

  app_.showAlert(seeds ? receiveSeeds(answer) : receiveFry(answer));
  // The answer's money is the change in the balance, negative for a cost: with 1000 held and -200
  // answered, 800 remain, and receiveSeeds() names 200 as spent.
  app_.setHostPlayerMoney(app_.hostPlayerMoney() + answer["money"].toInt64());
  FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
}

// These two put the goods away, and answer what to tell the player.
std::string ShopController::receiveSeeds(const Value& answer) {
  const int num = answer["num"].toInt();
  app_.addItemToWarehouse(Consts::WAREHUSE_CROP_SEED, answer["cId"].toInt(), num);
  return fmt::format("购买成功, 共花费金币 {} ,购买了 {} 个 {}", toText(-answer["money"].toNumber()), num,
                     answer["cName"].textOr());
}

std::string ShopController::receiveFry(const Value& answer) {
  const int num = answer["num"].toInt();
  const int stocked = purchases::stockPond(app_, answer["plantfish"]);
  // Only what the pond did not take goes to the warehouse: of 10 fry with 6 records, 6 are in the
  // pond and 4 are stored.
  if (stocked < num) app_.addItemToWarehouse(Consts::WAREHUSE_FISH_SEED, answer["cId"].toInt(), num - stocked);

  const std::string name = answer["name"].textOr();
  if (answer["plantfish"].isNone()) return fmt::format("已成功购买 {} , 池塘容量已满，已放入背包。", name);
  if (stocked == num) return fmt::format("已成功购买 {} 并放入池塘。", name);
  return fmt::format("已成功购买 {} 个 {}{} 个 放入池塘, 其余放入背包。", num, name, stocked);
}

void ShopController::onRequestFailed(Event& event) {
  app_.hideLoading();
  // A purchase without an answer may have gone through all the same.
  if (event.data.isNone()) app_.updataWarehouse();
  app_.showAlert("网络异常，请重试");
}

}  // namespace tillora
