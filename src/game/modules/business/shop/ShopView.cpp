/*
 * Puts up and takes down the pages of the shop window and turns taps into events. Each show method
 * assembles its page from inherited pieces and its own, and removeEnterView() or removeSubView()
 * clears it again. The back button and the recharge notes are built once and afterwards only shown
 * or hidden. Taps never change the page here: touchHandler() dispatches an event, and a listener
 * has to call the next remove and show methods.
 */
#include "game/modules/business/shop/ShopView.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/Button.h"
#include "game/gpu/TabButtonGround.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/modules/business/shop/ShopEnterView.h"
#include "game/modules/business/shop/ShopModel.h"
#include "game/modules/business/shop/ShopScroller.h"
#include "game/modules/business/shop/ShopTitles.h"
#include "game/modules/business/shop/lumopay/LumoPayManager.h"
#include "game/modules/common/SearchBar.h"
#include "game/modules/common/Widgets.h"
#include "game/utils/EmbedFont.h"

namespace tillora {
namespace {

using business::scaled;

// In design units from the frame's corner.
constexpr Point kBackButton(0, 80);
constexpr Rect kSearchBox(712, 534, 200, 40);
constexpr Rect kEntryBackdrop(40, 64, 916, 536);
constexpr Rect kRebateLine(200, 510, 460, 42);
constexpr Rect kRebateButton(670, 510, 100, 42);
constexpr Rect kReminderLine(0, 552, MainViewBase::VIEW_WIDTH, 36);
constexpr double kNoteSize = 22;

struct Ornament {
  std::string_view picture;
  Point at;
  double size = 1;
};
constexpr Ornament kOrnaments[] = {
    {"shop.Leaf", {816, 478}}, {"shop.Star", {470, 110}, 1.5}, {"shop.Star", {868, 170}, 1.2},
    {"shop.Star", {84, 214}},  {"shop.Star", {482, 330}},      {"shop.Radish", {48, 470}},
};

constexpr std::string_view kOrdinaryTab = "shop.PlumeTab";

}  // namespace

void ShopView::init() {
  MainViewBase::init();
  setName("ShopView");
  backBtn_ = addChild(make<Button>(FarmAssetsManager::getBatchTexture("BackBtn", TextureScale::ScreenVertical)));
  placeInFrame(*backBtn_, kBackButton);
  backBtn_->setVisible(false);
  listenForTouches(backBtn_);
}

// ---- Pages.

void ShopView::showEnter() {
  replaceTitle(createTitle());
  backBtn_->setVisible(false);
  createBackground(true);
  // A second call while the entry view is still up adds no second view or listener. After
  // removeEnterView() the member is null, and the next call builds a new one.
  if (enterView_) return;
  enterView_ = addChild(make<ShopEnterView>());
  business::centerAt(*enterView_, inFrame(kEntryBackdrop).center());
  listenForTouches(enterView_);
}

void ShopView::showNormalShop(int index) {
  backBtn_->setVisible(true);
  createSeedTitle();
  createContent();
  selectedTab(index);
  createBackground(false);
  // The member is overwritten unchecked, so removeSubView() must have taken the former bar down
  // first. The same goes for payTab_ on the recharge page.
  searchBar_ = addSearchBar(ShopModel::SEARCH_TIPS, kSearchBox);
}

void ShopView::showPayShop() {
  backBtn_->setVisible(true);
  createCashTitle();
  createPayTab();
  createBackground(false);
  if (!payNotes_) createPayNotes();
  payNotes_->setVisible(true);
  // No callbacks are passed: a signed-in player's new balance is stored by the manager, which
  // announces a change through EVENT_CHANGE_HOSTPLAYER. The call also gives the manager the
  // application that regPay() relies on.
  LumoPayManager::getInstance().requestLumoCashBalance(app_);
}

void ShopView::removeEnterView() { removeChild(std::exchange(enterView_, nullptr), true); }

void ShopView::removeSubView() {
  removeScroller();
  removeTab();
  removeTitle();
  if (searchBar_) searchBar_->removeEventListeners(this);
  removeChild(std::exchange(searchBar_, nullptr), true);
  removeChild(std::exchange(payTab_, nullptr), true);
  // Hidden rather than removed, since showPayShop() reuses the notes together with the listener on
  // their rebate button.
  if (payNotes_) payNotes_->setVisible(false);
  if (emptyTip_) emptyTip_->setVisible(false);
}

// ---- Their pieces.

Ref<TitleElement> ShopView::createTitle() { return make<ShopTitle>("商  店", "shop.logo"); }

void ShopView::createSeedTitle() { replaceTitle(make<SeedTitle>("种  子", "SeedIcon")); }

void ShopView::createCashTitle() {
  replaceTitle(make<CashTitle>("充  值", "CashIcon"));
  title_->setLabelPostionOffset(-10, 0);
}

void ShopView::createBackground(bool first) {
  drawPanel(!first);
  if (!first) return;
  // Added before the ornaments, so that they are drawn over it.
  placeInFrame(*background_->addChild(business::nineSlice("shop.enter.BG", kEntryBackdrop)), kEntryBackdrop.topLeft());
  for (const auto& [picture, at, size] : kOrnaments) {
    placeInFrame(*background_->addChild(business::image(picture, size)), at);
  }
}

// The full bar follows the order of ShopModel::contents, so index 5 is "fish". A guest's single
// tab has index 0, although the same picture stands at index 1 in the full bar.
Ref<TabButtonGround> ShopView::createTabGround() {
  removeTab();
  if (GuestModeManager::gi().guestMode()) return newTabBar({kOrdinaryTab});
  return newTabBar({"shop.greenTab", kOrdinaryTab, "shop.RedTab", "shop.BlackTab", "shop.GloadTab", "shop.FishTab"});
}

// A heading in the form of a tab: selected once and closed to touch. It is kept in payTab_, apart
// from the tabGround_ that touchHandler() checks for SELECT_TAB.
void ShopView::createPayTab() {
  payTab_ = addChild(newTabBar({"shop.CashTab"}));
  payTab_->setSelectedIndex(0);
  payTab_->setTouchable(false);
}

void ShopView::createPayNotes() {
  payNotes_ = addChild(make<gpu::Sprite>());
  // The group sits at the frame's corner, so its children can use the same design units as the
  // rest of the page.
  placeInFrame(*payNotes_, {});
  payNotes_->addChild(
      business::label("亲爱的农友，请注意适度娱乐，理性消费哦", kNoteSize, EmbedFont::normalColor, kReminderLine));
  // Decided once, when the notes are first built. Unless this is Android and the setting is 1,
  // rebateBtn_ stays null and the page has only the reminder.
  if (!MobileSystemUtil::isAndroid() || Addon::xml().child("openShopLingQu").value("open").toInt() != 1) return;

  payNotes_->addChild(business::label("充值赠送的星钻请到充值返利活动中领取.", kNoteSize, 0xc2410c, kRebateLine));
  const auto button = payNotes_->addChild(make<gpu::Sprite>());
  button->addChild(business::nineSlice("GreenBtnBG", kRebateButton));
  button->addChild(widgets::whiteLabel("领 取", scaled(kNoteSize), scaled(kRebateButton)));
  rebateBtn_ = button;
  listenForTouches(rebateBtn_);
}

Ref<MobileScroller> ShopView::createScroller(const Value& data, bool isCashShop) {
  scrollPostition = -1;
  if (isCashShop) return make<ShopCashScroller>(data, inFrame(kList));
  return make<ShopScroller>(data, inFrame(kList));
}

// The text passed in is ignored; the page shows EMPTY_TIPS whatever the caller gave.
void ShopView::showEmptyTip(std::string_view) { MainViewBase::showEmptyTip(ShopModel::EMPTY_TIPS); }

void ShopView::touchHandler(TouchEvent& event) {
  MainViewBase::touchHandler(event);
  if (!event.ended()) return;
  if (event.isOn(backBtn_)) {
    dispatch(BACK);
  } else if (event.isOn(tabGround_)) {
    dispatch(SELECT_TAB, selectedTabIndex());
  } else if (event.isOn(enterView_)) {
    // A tap on payBtn leads to recharging, and one anywhere else on the entry view to the goods.
    dispatch(event.isOn(enterView_->payBtn) ? ENTER_PAY : ENTER_SHOP);
  } else if (event.isOn(rebateBtn_)) {
    dispatch(CLOSE_VIEW);
    app_.dispatch("openAct_CzflAct");
  }
}

}  // namespace tillora
