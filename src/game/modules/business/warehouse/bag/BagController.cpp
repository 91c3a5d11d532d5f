/*
 * Opens the bag for a plot, tank or fish, slides it in and out, and fills it with the items that
 * fit. openBag() records the target, category and tab in the model; loadList() asks the model for
 * the list, and the answer returns through showCategory() to fillList(), which filters it.
 * bagShowFlag_ falls when closing begins, while bag_ lives until the slide has ended, so in
 * between the bar exists but takes no lists. A chosen item goes to the application, whose
 * completion and error events come back here.
 */
#include "game/modules/business/warehouse/bag/BagController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/business/warehouse/bag/BagTarget.h"
#include "game/modules/business/warehouse/bag/NewBagView.h"
#include "game/modules/common/SearchBar.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/utils/EffHelper.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kSlideSeconds = 0.15;
constexpr double kSpinnerLift = 36;
constexpr int kRefreshSeconds = 3;

// The seed tabs. Those from kOrdinaryTab on are the land classes.
constexpr int kOrganicTab = 0, kCouponTab = 1, kOrdinaryTab = 2, kPurpleTab = 6;
constexpr std::pair<int, int> kTabOfLandKind[] = {{1, 3}, {2, 4}, {3, 5}, {8, kPurpleTab}, {16, kPurpleTab}};

// The shop's tab for each seed tab that has a link to it, and for fry.
constexpr const char* kShopTabs[] = {"0", "1", "1", "2", "3"};
constexpr char kShopFryTab[] = "5";

bool isGuest() { return GuestModeManager::gi().guestMode(); }

int seedTabOf(const FarmLand& plot) {
  // A plot that is planted, or whose bitmap is not in the table, opens on the organic tab; an
  // empty plot with bitmap 2 opens on tab 4.
  const auto found = std::ranges::find(kTabOfLandKind, plot.bitmap, &std::pair<int, int>::first);
  return plot.cId != 0 || found == std::end(kTabOfLandKind) ? kOrganicTab : found->second;
}

bool belongsToTab(const WareHouseItem& seed, int tab) {
  const auto crop = DataZH::getCropConfigById(seed.id);
  if (!crop) return false;
  if (isGuest()) return true;
  if (tab == kOrganicTab) return crop->isYouji();
  if (tab == kCouponTab) return crop->isCouponSeed();
  // Land type 0 gives tab 2 and type 1 gives tab 3, while types from 4 up share tab 6. The tests
  // are separate, so an organic seed also fits the tab of its land.
  return std::min(kOrdinaryTab + int64_t{crop->getLandType()}, int64_t{kPurpleTab}) == tab;
}

}  // namespace

void BagController::init() {
  if (!isGuest()) app_.addEventListener(Consts::EVENT_CHANGE_CURRENTPLAYER, this, &BagController::closeBag);
  app_.addEventListener(Consts::EVENT_OPREATE_COMPLETE, this, &BagController::onItemUsed);
  app_.addEventListener(Consts::EVENT_OPREATE_ERROR, this, &BagController::clearSelection);
}

void BagController::destroy() {
  app_.removeEventListeners(this);
  closeBag();
}

// ---- Opening and closing.

void BagController::openBag(const Ref<Object>& target, bool autoSelect) {
  const BagTarget kind = bagTargetOf(target);
  if (kind == BagTarget::Unknown) return;
  const BagOperation& operation = bagOperationFor(kind);
  const auto plot = target.as<FarmLand>();
  // Worked out before the model takes the new target and tab, because it compares them with the
  // old ones.
  const bool mustReload = (plot && autoSelect) || (bag_ && bag_->getOpType() != operation.title) ||
                          (kind == BagTarget::Fish && target != model_->sceneSelectedItem);
  const int shownTab = model_->bagSelectedTabIndex;
  if (plot && autoSelect) model_->bagSelectedTabIndex = seedTabOf(*plot);

  app_.showFriendList(false);
  model_->sceneSelectedItem = target;
  model_->curSelectedType = operation.category;
  if (!bag_) createBag();
  showOperation();

  // A closed or closing bar loads its list when the slide ends; an open one that stays on the same
  // kind and tab keeps its list.
  if (!bagShowFlag_) return slideIn();
  if (!mustReload && shownTab == model_->bagSelectedTabIndex) return;
  bag_->removeScroller();
  loadList(false);
}

void BagController::createBag() {
  // Attached only while there is a bar; removeBag() takes it off again.
  app_.addEventListener(Consts::TOUCH_GLINT_SCENE, this, &BagController::closeBag);
  bag_ = StageInstance::glintRoot->addChild(make<NewBagView>());
  bag_->setPosition(bag_->hiddenPosition());
  bag_->addEventListener(Event::CHANGE, this, &BagController::onItemChosen);
  bag_->addEventListener(Consts::EVENT_BAG_CLICK_MATURE, this, &BagController::onSpeedUp);
  bag_->addEventListener(NewBagView::SELECT_TAB, this, [this](Event& tap) { selectTab(tap.data.toInt()); });
  bag_->addEventListener(NewBagView::CLOSE_BAG, this, &BagController::closeBag);
  bag_->addEventListener(NewBagView::GOTO_SHOP, this, &BagController::onGotoShop);
  bag_->addEventListener(SearchBar::EVENT_SEARCH, this, &BagController::onSearch);
}

void BagController::showOperation() {
  const Ref<Object>& target = model_->sceneSelectedItem;
  auto tabs = WarehouseBagModel::getTabs(isPlanting() ? target.as<FarmLand>().get() : nullptr);
  // Guests lose the first label, so their tab numbers are one lower than a player's. Filtering
  // does not depend on it, as belongsToTab() lets a guest's seeds into any tab.
  if (isGuest() && !tabs.empty()) tabs.erase(tabs.begin());
  bag_->setOpType(bagOperationFor(bagTargetOf(target)).title, target, tabs);
  if (tabs.empty()) return;
  // This plot may have fewer tabs than the last.
  bag_->setTabSelectedIndex(std::max(model_->bagSelectedTabIndex, 0));
  // Read back, so that the model follows the tab the bar really shows.
  model_->bagSelectedTabIndex = bag_->tabSelectedIndex();
}

// A bar that is on its way out turns round.
void BagController::slideIn() {
  // Stops a slide out before it can end in removeBag().
  killTweensOf(bag_);
  bag_->removeScroller();
  bag_->setTouchable(true);
  EffHelper::moveToPoint(bag_, kSlideSeconds, std::nullopt, bag_->shownPosition(), true,
                         strong(this, [this] { loadList(false); }));
  bagShowFlag_ = true;
  app_.dispatch(Consts::EVENT_OPEN_BAG);
}

void BagController::closeBag() {
  app_.hideLoading("all");
  // A second call during the slide does nothing more, so one closing removes the bar and sends
  // EVENT_CLOSE_BAG once.
  if (!std::exchange(bagShowFlag_, false)) return;
  killTweensOf(bag_);
  bag_->setTouchable(false);
  EffHelper::moveToPoint(bag_, kSlideSeconds, std::nullopt, bag_->hiddenPosition(), false,
                         strong(this, &BagController::removeBag));
}

void BagController::removeBag() {
  std::exchange(bag_, nullptr)->removeFromParent(true);
  app_.removeEventListeners(Consts::TOUCH_GLINT_SCENE, this);
  model_->sceneSelectedItem = nullptr;
  app_.dispatch(Consts::EVENT_CLOSE_BAG);
}

// ---- The list.

bool BagController::isPlanting() const { return model_->curSelectedType == Consts::WAREHUSE_CROP_SEED; }

// Every tab shows all of a guest's seeds.
std::string BagController::shownCategory() const {
  const bool onCouponTab = isPlanting() && !isGuest() && model_->bagSelectedTabIndex == kCouponTab;
  return onCouponTab ? Consts::WAREHUSE_COUPON_CROP_SEED : model_->curSelectedType;
}

void BagController::loadList(bool isTabClick) {
  // Kept for showCategory(), as the list may arrive well after this call.
  awaitsTabClick_ = isTabClick;
  // The spinner is only for a list that is not held; one in doubt stays on screen while it is
  // fetched again.
  if (!model_->data().contains(shownCategory())) {
    bag_->removeScroller();
    const double lift = kSpinnerLift * Consts::GLINT_SCREEN_SCALE;
    app_.showLoading(lift, StageInstance::height - lift);
  }
  model_->requestContent(shownCategory());
}

void BagController::showCategory(const std::string& category) {
  if (!bagShowFlag_) return;
  if (category == shownCategory()) return fillList(std::exchange(awaitsTabClick_, false));
  // A search shows seeds of both lists.
  const bool isSeeds = category == Consts::WAREHUSE_CROP_SEED || category == Consts::WAREHUSE_COUPON_CROP_SEED;
  // The other seed list has changed, so the shown category is requested again. Its own
  // announcement is taken by the first comparison above and does not come here.
  if (isPlanting() && isSeeds) loadList(awaitsTabClick_);
}

void BagController::fillList(bool isTabClick) {
  app_.removeStatusInfo();
  const WareHouseItems all = model_->getDataContent(shownCategory());
  WareHouseItems kept;
  std::ranges::copy_if(all, std::back_inserter(kept), [this](const auto& item) { return fits(*item); });
  if (!kept.empty()) return bag_->createScroller(toListData(kept));

  // The empty tip says the bag holds no seeds, so it shows only when no other tab holds any.
  if (isTabClick || bag_->tabSelectedIndex() < 0) return bag_->showEmptyTip(model_->sceneSelectedItem);
  const int tab = fallbackTab(all);
  // Tab 0 also stands for no seeds at all, so from tab 0 the tip comes here and from a later tab
  // only after the switch.
  if (tab == bag_->tabSelectedIndex()) return bag_->showEmptyTip(model_->sceneSelectedItem);
  // selectTab() loads as a tab click, so if the fallback tab is empty too, the tip appears and no
  // further tab is tried.
  bag_->setTabSelectedIndex(tab);
  selectTab(tab);
}

bool BagController::fits(const WareHouseItem& item) const {
  if (isPlanting()) return belongsToTab(item, model_->bagSelectedTabIndex);
  if (model_->curSelectedType != Consts::WAREHUSE_TOOLS) return true;
  return item.type == (model_->sceneSelectedItem.as<FarmLand>() ? Consts::ITEM_TYPE_TOOL : Consts::ITEM_TYPE_FISHFEED);
}

// The plot's own land if there are seeds for it, else the first earlier tab that has any; from the organic tab,
// which comes first, the first tab that has any.
int BagController::fallbackTab(const WareHouseItems& seeds) const {
  const auto hasSeeds = [&seeds](int tab) {
    return std::ranges::any_of(seeds, [tab](const auto& seed) { return belongsToTab(*seed, tab); });
  };
  // With 5 tabs and tab 3 selected the order is 4, 0, 1, 2; with tab 0 selected it is 4, 0, 1, 2,
  // 3.
  const int last = bag_->tabLength() - 1;
  if (hasSeeds(last)) return last;
  const int selected = bag_->tabSelectedIndex();
  for (int tab = 0; tab < (selected > 0 ? selected : last); ++tab) {
    if (hasSeeds(tab)) return tab;
  }
  return 0;
}

void BagController::selectTab(int index) {
  // Choosing the tab that is already selected loads nothing.
  if (std::exchange(model_->bagSelectedTabIndex, index) != index) loadList(true);
}

void BagController::onSearch(Event& event) {
  const std::string text = event.data.textOr();
  if (text.empty()) return loadList(true);

  app_.removeStatusInfo();
  // A seed search looks through both seed lists whatever the tab, and leaves the tab selected.
  const bool seeds = bag_->getOpType() == BagOperation::PLANT;
  const auto found =
      model_->searchBagSeeds(text, seeds ? WarehouseBagModel::SEARCH_SEEDS : WarehouseBagModel::SEARCH_FRY);
  if (!found.empty()) return bag_->createScroller(toListData(found));
  bag_->setEmptyTips(seeds ? "背包中没有您要搜索的种子。" : "背包中没有您要搜索的鱼苗。", false);
}

// ---- Using what it offers.

void BagController::onItemChosen(Event& event) {
  const auto item = event.data.as<WareHouseItem>();
  if (!item) return;
  model_->curSelectedItem = item;
  // A copy: the scene may move the bag on to the next plot before it has done with this one.
  app_.farmItemOpreate(item->id, item->type, Ref(model_->sceneSelectedItem));
}

void BagController::onItemUsed() {
  clearSelection();
  refreshProgress();
  // Cards of a list that has been dropped would not follow the amounts.
  if (bagShowFlag_ && !model_->data().contains(shownCategory())) loadList(true);
}

void BagController::clearSelection() {
  // The application's events can arrive when no bar exists.
  if (bag_) bag_->resetScrollerSelected();
}

void BagController::onFrame() {
  // At 30 frames a second, for example, the progress would be renewed every 90 frames.
  if (++frames_ < kRefreshSeconds * Consts::FRAME_RATE) return;
  frames_ = 0;
  refreshProgress();
}

void BagController::refreshProgress() {
  if (bag_ && bag_->showItemProgress()) bag_->updateProgress(model_->sceneSelectedItem);
}

void BagController::onSpeedUp(Event& event) {
  // Comes from the event, not from the model, whose target is cleared once the bar has gone.
  const Ref<Object> target = event.data.object();
  closeBag();
  const auto status = growthStatusOf(target);
  if (!status) return;
  if (app_.hostPlayerCash() >= status->price) {
    return app_.operate_speedMatrue(target.as<FarmLand>(), target.as<PoolFish>(), status->price);
  }
  app_.showCashBuyPanel(status->price, true, weak(this, &BagController::closeBag));
}

void BagController::onGotoShop() {
  // A bar without tabs can give a negative index, which would turn huge as a size_t.
  const size_t tab = isGuest() ? 0 : std::max(bag_->tabSelectedIndex(), 0);
  // Tab 4 leads to shop tab "3", but tabs 5 and 6 have no entry, so the dialog comes up and the
  // bag stays open.
  if (isPlanting() && tab >= std::size(kShopTabs)) return app_.showDialog("紫晶土地即将开放，敬请期待！", {}, true);
  app_.showShop(isPlanting() ? kShopTabs[tab] : kShopFryTab);
  closeBag();
}

}  // namespace tillora
