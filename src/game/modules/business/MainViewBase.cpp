/*
 * Assembles the window that the business views share and reports closing, banner touches, searches
 * and selections as events. init() builds it in a fixed order, because the title is placed by the
 * person bar, the frame by the title, and the close button by the frame. After that,
 * createContent() adds the tabs, and initializeScroller() swaps the goods list for each new set of
 * data. Both insert right above background_, so they need init() to have run.
 */
#include "game/modules/business/MainViewBase.h"

#include "game/configs/Addon.h"
#include "game/gpu/Button.h"
#include "game/gpu/TabButtonGround.h"
#include "game/guest/GuestModeManager.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/PersonInfoPanel.h"
#include "game/modules/business/TitleElement.h"
#include "game/modules/common/SearchBar.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/widgets/MobileScroller.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/TextBox.h"
#include "runtime/ui/PageIndicator.h"

namespace tillora {
namespace {

using business::scaled;

constexpr double kTitleLeft = 52;
constexpr double kTitleGap = 8;
constexpr double kBannerGap = 10;
constexpr Rect kBanner(0, 0, 500, 90);
constexpr Point kPromotionInset(5, 5);
constexpr double kCloseTop = 80;
constexpr Rect kPanel(14, 14, 968, 612);
constexpr double kTabsLeft = 64;
constexpr double kTabGap = 6;
constexpr double kTabOverlap = 3;  // The selected tab covers the sheet's edge.
constexpr Point kEmptyTipSize(400, 100);
constexpr double kDotsMiddle = 501;
constexpr double kDotGap = 10;
constexpr double kSearchFontSize = 18;

}  // namespace

void MainViewBase::init() {
  gpu::Sprite::init();
  addEventListener(Event::REMOVED_FROM_STAGE, this, &MainViewBase::dispose);

  personBar_ = addChild(make<PersonInfoPanel>());
  personBar_->setCashBarBuyButtonVisible(false);
  // Kept in a member so that replaceTitle() can put a later title in the same place.
  titlePosition_ = Point(scaled(kTitleLeft), personBar_->height() + scaled(kTitleGap));
  replaceTitle(createTitle());
  // Index 1 lies between the person bar and the title, so the title covers the frame's edge.
  frame_ = addChildAt(createFramework(), 1);
  personBar_->setX((frame_->width() - personBar_->width()) / 2);

  banner_ = addChild(createBenner());
  if (const auto text = createTitleTf()) addChild(text);
  // The lowest layer. The tabs and the list go in directly above it and therefore lie under the
  // frame.
  background_ = addChildAt(make<gpu::Sprite>(), 0);
  createBackground(true);
  closeBtn_ = addChild(createCloseBtn());
  listenForTouches(closeBtn_);
}

Ref<gpu::Scale9Image> MainViewBase::createFramework() {
  auto frame = business::nineSlice("WoodFrameUI", {0, 0, VIEW_WIDTH, VIEW_HEIGHT});
  // The frame's top runs through the middle of the title: a title at y 60 and 40 high puts it at
  // 80.
  frame->setY(title_->y() + title_->height() / 2);
  // The frame lies over the list and the tabs, so it has to let touches through to them.
  frame->setTouchable(false);
  return frame;
}

Ref<gpu::Sprite> MainViewBase::createBenner() {
  auto banner = make<gpu::Sprite>();
  banner->setName("banner");
  banner->setPosition(title_->x() + title_->width() + scaled(kBannerGap), title_->y());
  banner->addChild(business::nineSlice("BennerFrameUI", kBanner));
  if (Addon::xml().child("skywheelshop").value("banner").toInt() == 1) {
    banner->addChild(business::embeddedImage("SkyWheelBannerUI"))->setPosition(scaled(kPromotionInset));
    // A guest sees the promotion, but touching it raises no CLICK_BANNER.
    if (!GuestModeManager::gi().guestMode()) listenForTouches(banner);
  }
  return banner;
}

Ref<Button> MainViewBase::createCloseBtn() {
  auto button = make<Button>(FarmAssetsManager::getBatchTexture("CloseBtn", TextureScale::ScreenVertical));
  button->setPosition(frame_->width() - button->width(), frame_->y() + scaled(kCloseTop));
  return button;
}

void MainViewBase::replaceTitle(Ref<TitleElement> title) {
  removeChild(title_, true);
  title_ = std::move(title);
  // With a null title the old one is just taken away.
  if (title_) addChild(title_)->setPosition(titlePosition_);
}

Rect MainViewBase::inFrame(const Rect& area) const {
  Rect placed = scaled(area);
  // Only y is shifted, as createFramework() leaves the frame at x 0. At a scale of 2 with the
  // frame at y 100, the area {10, 20, 30, 40} becomes {20, 140, 60, 80}.
  placed.y += frame_->y();
  return placed;
}

void MainViewBase::placeInFrame(DisplayObject& object, Point at) const {
  object.setPosition(frame_->position() + scaled(at));
}

void MainViewBase::drawPanel(bool withSheet) {
  // Clears the layer first, so a repeated call replaces the panel instead of stacking another on
  // it.
  background_->removeChildren(true);
  placeInFrame(*background_->addChild(business::nineSlice("business.Panel", kPanel)), kPanel.topLeft());
  if (withSheet) placeInFrame(*background_->addChild(business::nineSlice("business.Sheet", kSheet)), kSheet.topLeft());
}

Ref<SearchBar> MainViewBase::addSearchBar(std::string_view hint, const Rect& area) {
  auto bar = addChild(make<SearchBar>(scaled(1)));
  bar->setSearchTips(hint);
  bar->createSearch(area.width, area.height, kSearchFontSize);
  placeInFrame(*bar, area.topLeft());
  // Passes the search on under its own type, so an owner listens to the view and need not know the
  // bar.
  bar->addEventListener(SearchBar::EVENT_SEARCH, this, [this](Event& search) { dispatch(search.type, search.data); });
  return bar;
}

void MainViewBase::setPersonInfoView(double exp, double money, double cash) {
  // A figure that arrives after the window is gone is ignored, as the bar has been disposed of
  // with it.
  if (disposed()) return;
  personBar_->setExp(exp);
  personBar_->setMoney(money);
  personBar_->setCash(cash);
}

// ---- Tabs and touches.

Ref<TabButtonGround> MainViewBase::newTabBar(const std::vector<std::string_view>& textureNames) const {
  std::vector<Ref<TabButton>> tabs;
  for (const std::string_view name : textureNames) tabs.push_back(TabButton::createTab(name, {}, true));
  auto bar = make<TabButtonGround>(std::move(tabs), true, scaled(1), kTabGap);
  bar->setName("tabs");
  placeInFrame(*bar, {kTabsLeft, kSheet.y + kTabOverlap});
  // Lifts the bar by its own height, so that its bottom edge, not its top, lies 3 design units
  // inside the sheet.
  bar->setY(bar->y() - bar->height());
  return bar;
}

void MainViewBase::createContent() {
  tabGround_ = createTabGround();
  // A window may have no tabs; selectedTabIndex() then gives -1 and selectedTab() does nothing.
  if (!tabGround_) return;
  listenForTouches(tabGround_);
  addChildAt(tabGround_, getChildIndex(background_) + 1);
  selectedTab(0);
}

// The member is emptied before the removal starts, so nothing that runs during it finds the old
// bar.
void MainViewBase::removeTab() { removeChild(std::exchange(tabGround_, nullptr), true); }

void MainViewBase::selectedTab(int index) {
  if (tabGround_) tabGround_->setSelectedIndex(index);
}

int MainViewBase::selectedTabIndex() const { return tabGround_ ? tabGround_->selectedIndex() : -1; }

void MainViewBase::listenForTouches(const Ref<DisplayObject>& control) {
  control->addEventListener(TouchEvent::TOUCH, this, &MainViewBase::touchHandler);
}

void MainViewBase::touchHandler(TouchEvent& event) {
  // Keeps touches on these controls from further listeners. This method itself still goes on to
  // the checks below.
  if (event.isOn(closeBtn_) || event.isOn(tabGround_) || event.isOn(banner_)) event.stopImmediatePropagation();
  if (event.endedOn(closeBtn_)) {
    dispatch(CLOSE_VIEW);
  } else if (event.endedOn(banner_)) {
    dispatch(CLICK_BANNER);
  }
}

// ---- The list.

void MainViewBase::initializeScroller(const Value& data, bool isCashShop) {
  // Data for a window that is already gone is dropped. Otherwise the old list goes first, also
  // when the new data is empty and only the tip is shown.
  if (disposed()) return;
  removeScroller();
  if (data.size() == 0) return showEmptyTip({});
  if (emptyTip_) emptyTip_->setVisible(false);

  scroller_ = createScroller(data, isCashShop);
  scroller_->setName("goodsList");
  scroller_->scale = scaled(1);
  scroller_->createList();
  addChildAt(scroller_, getChildIndex(background_) + 1);

  ui::List& list = *scroller_->list();
  list.scrollBar()->setAlpha(0);
  list.addEventListener(Event::CHANGE, this, &MainViewBase::onSelectionChanged);
  // A single page needs neither a restored position nor dots. A longer list goes back to
  // scrollPostition, which onSelectionChanged() stores, so a reload does not throw the player back
  // to the first page; a negative value counts as 0.
  if (list.pageCount() <= 1) return;
  list.scrollToPosition(std::max(scrollPostition, 0.0));
  createPageDots();
}

void MainViewBase::createPageDots() {
  ui::List& list = *scroller_->list();
  const auto dot = [](bool selected) { return business::image(selected ? "business.Dot_1" : "business.Dot_0"); };
  pageDots_ = addChild(make<ui::PageIndicator>(dot, scaled(kDotGap)));
  // Beyond what fits, the dots show the pages near the one in view.
  const double step = dot(false)->width() + scaled(kDotGap);
  // The last dot needs no gap after it, hence the extra gap in the sum. A width of 900 with dots
  // of 20 and gaps of 10 gives 910 / 30, so 30 dots, which take 890.
  pageDots_->setMostSymbols(std::max(1, toInt((scaled(kList.width) + scaled(kDotGap)) / step)));
  pageDots_->setPageCount(list.pageCount());
  pageDots_->setSelectedIndex(list.pageIndex());
  // Only ever shrinks the row. It comes after the page count, which decides the width, and before
  // the centring, which needs the final size.
  pageDots_->setScale(std::min(1.0, scaled(kList.width) / pageDots_->width()));
  business::centerAt(*pageDots_, inFrame({0, kDotsMiddle, VIEW_WIDTH, 0}).center());
  // The lambda holds bare pointers to the dots and the list, so the two have to go together, as
  // they do in removeScroller().
  list.addEventListener(ui::Scroller::SCROLL, pageDots_.get(),
                        [dots = pageDots_.get(), &list] { dots->setSelectedIndex(list.pageIndex()); });
}

void MainViewBase::onSelectionChanged() {
  // Stored before the event, since a listener may rebuild the list and scroller_ with it.
  scrollPostition = scroller_->list()->scrollPosition();
  dispatch(Event::CHANGE, scroller_->list()->selectedItem());
}

void MainViewBase::removeScroller() {
  // The view stops listening first: a change raised while the list is torn down would reach
  // onSelectionChanged() with scroller_ already empty.
  if (scroller_) scroller_->list()->removeEventListeners(this);
  removeChild(std::exchange(scroller_, nullptr), true);
  removeChild(std::exchange(pageDots_, nullptr), true);
}

void MainViewBase::resetSelected() {
  if (scroller_) scroller_->resetSelectedIndex();
}

void MainViewBase::showEmptyTip(std::string_view text) {
  // The text counts only when the tip is created; later calls show it again with the text it has,
  // which updateEmptyTip() can change.
  if (!emptyTip_) {
    const Point size = scaled(kEmptyTipSize);
    emptyTip_ = addChild(make<gpu::TextBox>(size.x, size.y, text, scaled(24), EmbedFont::normalColor));
    emptyTip_->setTouchable(false);
    business::centerAt(*emptyTip_, frame_->bounds().center());
  }
  emptyTip_->setVisible(true);
}

void MainViewBase::updateEmptyTip(std::string_view text) {
  if (emptyTip_) emptyTip_->setText(text);
}

void MainViewBase::dispose() {
  // The list, the tabs and the tip are let go before the remaining children, so a late
  // resetSelected(), selectedTab() or updateEmptyTip() finds an empty member and does nothing.
  removeScroller();
  removeTab();
  emptyTip_ = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
