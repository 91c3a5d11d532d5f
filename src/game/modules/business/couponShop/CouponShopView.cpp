/*
 * Supplies the pieces that MainViewBase asks for and adds a line of advice and a search box.
 * createContent() runs from init() and again on each opening, so what it uses has to bear
 * repetition. A touch on the tab bar becomes SELECT_TAB, and the listener then provides the list.
 */
#include "game/modules/business/couponShop/CouponShopView.h"

#include "game/configs/Addon.h"
#include "game/gpu/TabButtonGround.h"
#include "game/modules/business/GoodsScroller.h"
#include "game/modules/business/PersonInfoPanel.h"
#include "game/modules/business/couponShop/CouponShopItemRenderer.h"
#include "game/modules/business/shop/ShopModel.h"
#include "game/modules/business/shop/ShopTitles.h"
#include "game/modules/common/SearchBar.h"

namespace tillora {
namespace {

// In design units from the frame's corner.
constexpr Rect kTitleText(200, -28, 150, 40);
constexpr Rect kFishTips(84, 534, 610, 40);
constexpr Rect kSearchBox(712, 534, 200, 40);

class CouponShopScroller final : public GoodsScroller {
 public:
  using GoodsScroller::GoodsScroller;

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override { return make<CouponShopItemRenderer>(); }
};

}  // namespace

void CouponShopView::init() {
  MainViewBase::init();
  setName("CouponShopView");
  personBar_->setVisible(false);
  const std::string advice = Addon::xml().child("game_tips").child("coupon_fish_tips").text();
  fishTips_ = addChild(business::label(advice, 17, 0xd42a1a, kFishTips));
  fishTips_->setY(fishTips_->y() + frame_->y());
  // Comes last, because the override below uses fishTips_.
  createContent();
}

Ref<TitleElement> CouponShopView::createTitle() { return make<ShopTitle>("", "couponshop.Logo"); }

Ref<DisplayObject> CouponShopView::createTitleTf() {
  auto text = business::outlinedLabel("点券商城", 30, 0xc2260f, 0xfffbea, kTitleText);
  text->setY(text->y() + frame_->y());
  return text;
}

Ref<TabButtonGround> CouponShopView::createTabGround() {
  // A repeated createContent() gets the existing bar back instead of a second one.
  return tabGround_ ? tabGround_ : newTabBar({"warehouse.SeedTab", "shop.FishTab"});
}

void CouponShopView::createContent() {
  MainViewBase::createContent();
  // The base class has just selected the first tab, the seeds, to which the advice does not apply.
  fishTips_->setVisible(false);
}

void CouponShopView::createSearch() {
  // This is called back through the pop-up, by which time the window may already have been closed.
  if (disposed()) return;
  removeChild(searchBar_, true);
  searchBar_ = addSearchBar(ShopModel::SEARCH_TIPS, kSearchBox);
}

Ref<MobileScroller> CouponShopView::createScroller(const Value& data, bool) {
  // A negative position makes the new list start at its beginning rather than where the last
  // selection was made.
  scrollPostition = -1;
  return make<CouponShopScroller>(data, inFrame(kList));
}

void CouponShopView::touchHandler(TouchEvent& event) {
  MainViewBase::touchHandler(event);
  if (!event.endedOn(tabGround_)) return;
  // Read after the base class has handled the touch. The index is not compared with the previous
  // one, so touching the current tab raises the event again and replaces search results with the
  // full list.
  dispatch(SELECT_TAB, selectedTabIndex());
  fishTips_->setVisible(selectedTabIndex() != 0);
}

}  // namespace tillora
