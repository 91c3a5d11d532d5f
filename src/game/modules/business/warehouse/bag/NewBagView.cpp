/*
 * Builds the bag bar and turns touches, searches and selections into events for its owner.
 * setOpType chooses the operation and the tabs; after that either createScroller or setEmptyTips
 * fills the shelf, and each of them clears away what the other put there. The main tab's text
 * doubles as the record of the current operation, which decides whether the search box is offered.
 * The position of the last selection outlives the list, so a rebuilt list opens where the player
 * was.
 */
#include "game/modules/business/warehouse/bag/NewBagView.h"

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/business/warehouse/bag/BagScrollerItemRender.h"
#include "game/modules/business/warehouse/bag/BagTarget.h"
#include "game/modules/business/warehouse/bag/SeedTab.h"
#include "game/modules/common/SearchBar.h"
#include "game/modules/common/Widgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
#include "game/widgets/MobileScroller.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

constexpr Rect kBackground(0, 56, 808, 190);
constexpr Rect kShelf(14, 96, 780, 134);
constexpr Point kMainTabPosition(18, 0);
constexpr Point kSeedTabPosition(154, kBackground.y);
constexpr Rect kSearchBox(648, 64, 140, 28);
constexpr double kSearchFontSize = 16;

// Reaches below the background: its bottom is at 102 + 190 = 292, while the background ends at 56
// + 190 = 246.
constexpr Rect kList(0, 102, kBackground.width, kBackground.height);
constexpr ui::Insets kListPadding{.right = 38, .left = 30};
constexpr double kScrollBarBottom = 229;

constexpr Point kEmptyTextSize(460, 60);
constexpr double kShopIconGap = 10;

Ref<DisplayObject> nineSlice(std::string_view textureName, const Rect& area) {
  auto image = widgets::nineSlice(textureName, area.width, area.height, TextureScale::One);
  image->setPosition(area.topLeft());
  return image;
}

class NewBagScroller final : public MobileScroller {
 public:
  explicit NewBagScroller(Value items) : MobileScroller(std::move(items), kList.width, kList.height, kList.x, kList.y) {
    scrollBarPadding_ = kListPadding;
    // Lifts the scroll bar from the list's bottom to the shelf's lower edge: 292 - 229 leaves a
    // padding of 63.
    scrollBarPadding_.bottom = kList.bottom() - kScrollBarBottom;
  }

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override { return make<BagScrollerItemRender>(); }
  Ref<DisplayObject> setBtnSkin() override { return nineSlice(TextureConsts::SCROLLERBAR, {0, 0, 48, 8}); }
};

}  // namespace

// The operation's name on a tab.
class MainTab final : public gpu::Sprite {
 public:
  MainTab() {
    setName("mainTab");
    const auto plate = addChild(widgets::image(TextureConsts::BAG_MAINTAB));
    // The blank label equals no operation title, so offersSearch is false until setOpType has run.
    label_ = addChild(make<gpu::TextBox>(plate->width(), plate->height(), "  ", 24, 0xffffff, true));
    label_->setOutline(2, EmbedFont::normalColor);
    label_->setShrinkToFit(true);
  }

  const std::string& text() const { return label_->text(); }
  void setText(std::string_view text) { label_->setText(text); }

 private:
  Ref<gpu::TextBox> label_;
};

// A text in place of the list, and beside it the way to the shop.
class EmptyView final : public gpu::Sprite {
 public:
  EmptyView() {
    text_ = addChild(make<gpu::TextBox>(kEmptyTextSize.x, kEmptyTextSize.y,
                                        bagOperationFor(BagTarget::EmptyPlot).emptyText, 22, EmbedFont::normalColor));
    shopIcon_ = addChild(widgets::image("uitools.buttons.view.ShopIcon"));
    shopIcon_->setName("shopIcon");
    // With the pivot at the corner, the position below is that of the icon's top left, and an icon
    // 40 high would stand at y = 10 beside the text.
    shopIcon_->setPivot(0, 0);
    shopIcon_->setPosition(kEmptyTextSize.x + kShopIconGap, (kEmptyTextSize.y - shopIcon_->height()) / 2);
    // Runs after both children are in place, because the centre depends on their extent. It lets
    // setEmptyTips position the whole view by its middle.
    centerPivot();
  }

  const Ref<DisplayObject>& shopIcon() const { return shopIcon_; }
  void setMainText(std::string_view text) { text_->setText(text); }

  void setIconVisible(bool visible) {
    shopIcon_->setVisible(visible);
    // The pivot is not recomputed when the icon goes, so the text moves right by half the icon's
    // width to stay near the middle.
    text_->setX(visible ? 0 : shopIcon_->width() / 2);
  }

 private:
  Ref<gpu::TextBox> text_;
  Ref<DisplayObject> shopIcon_;
};

void NewBagView::init() {
  gpu::Sprite::init();
  setName("bag");
  // shownPosition and hiddenPosition read this scale, so they hold only once init has run.
  setScale(Consts::GLINT_SCREEN_SCALE);
  mainTab_ = addChild(make<MainTab>());
  mainTab_->setPosition(kMainTabPosition);
  seedTab_ = addChild(make<SeedTab>());
  seedTab_->setPosition(kSeedTabPosition);
  // Added after the tabs and therefore drawn over them, so whatever part of a tab reaches below y
  // = 56 lies behind the board.
  addChild(nineSlice(TextureConsts::WOODLISTBG, kBackground));
  addChild(nineSlice("bag.Shelf", kShelf));
  createSearchBar();
  addEventListener(TouchEvent::TOUCH, this, &NewBagView::onTouch);
}

void NewBagView::createSearchBar() {
  searchBar_ = addChild(make<SearchBar>(1));
  searchBar_->createSearch(kSearchBox.width, kSearchBox.height, kSearchFontSize);
  searchBar_->setPosition(kSearchBox.topLeft());
}

// Centres the background and puts its bottom, not the whole sprite's, on the screen's edge. At
// scale 1 on a screen of 1024 by 768 this gives x = (1024 - 808) / 2 = 108 and y = 768 - 246 =
// 522.
Point NewBagView::shownPosition() const {
  return {(StageInstance::width - kBackground.width * scaleX()) / 2,
          StageInstance::height - kBackground.bottom() * scaleY()};
}

// The bar's origin is at the screen's bottom edge, so the tabs and the board are both out of
// sight. Sharing x with shownPosition makes the slide purely vertical.
Point NewBagView::hiddenPosition() const { return {shownPosition().x, StageInstance::height}; }

void NewBagView::setOpType(std::string_view label, const Ref<Object>& record, const std::vector<std::string>& tabs) {
  // Has to come first, because offersSearch below reads the operation back from this label.
  mainTab_->setText(label);
  seedTab_->setTabArr(tabs);
  seedTab_->setData(record);

  // A new hint is not the player clearing a search.
  searchBar_->removeEventListeners(this);
  if (offersSearch()) searchBar_->setSearchTips(label == BagOperation::STOCK ? "搜索鱼苗" : "搜索种子");
  // This is the only place where the search listener is attached, so a search is not reported
  // before the first setOpType.
  searchBar_->addEventListener(SearchBar::EVENT_SEARCH, this, &NewBagView::onSearch);
  searchBar_->setVisible(offersSearch() && !(emptyView_ && emptyView_->visible()));
}

std::string NewBagView::getOpType() const { return mainTab_->text(); }
bool NewBagView::offersSearch() const {
  return getOpType() == BagOperation::PLANT || getOpType() == BagOperation::STOCK;
}

int NewBagView::tabSelectedIndex() const { return seedTab_->selectedIndex(); }
void NewBagView::setTabSelectedIndex(int index) { seedTab_->setSelectedIndex(index); }
int NewBagView::tabLength() const { return seedTab_->tabLength(); }
bool NewBagView::showItemProgress() const { return seedTab_->showProgress(); }
void NewBagView::updateProgress(const Ref<Object>& record) { seedTab_->updateProgress(record); }

void NewBagView::createScroller(const Value& items) {
  removeScroller();
  if (emptyView_) emptyView_->setVisible(false);
  scroller_ = addChild(make<NewBagScroller>(items));
  scroller_->setName("bagList");
  scroller_->createList();

  ui::List& list = *scroller_->list();
  list.setPadding(kListPadding);
  // The position is -1 until something has been selected, and the first list then starts at 0.
  list.scrollToPosition(std::max(scrollPosition_, 0.0));
  list.addEventListener(Event::CHANGE, this, &NewBagView::onSelectionChanged);
  searchBar_->setVisible(offersSearch() && items.size() > 0);
}

void NewBagView::removeScroller() {
  // onSelectionChanged uses scroller_ without a check, so the list must be silenced before the
  // member is emptied.
  if (scroller_) scroller_->list()->removeEventListeners(this);
  removeChild(std::exchange(scroller_, nullptr), true);
}

void NewBagView::resetScrollerSelected() {
  if (scroller_) scroller_->resetSelectedIndex();
}

void NewBagView::showEmptyTip(const Ref<Object>& record) {
  // The text follows the record, not the tab's label: an empty plot offers the shop, while a
  // planted one is told about star diamonds and gets no shop icon.
  const BagOperation& operation = bagOperationFor(bagTargetOf(record));
  searchBar_->setVisible(false);
  setEmptyTips(operation.emptyText, operation.offersShop);
}

void NewBagView::setEmptyTips(std::string_view text, bool shopIcon) {
  removeScroller();
  if (!emptyView_) {
    emptyView_ = addChild(make<EmptyView>());
    // The shelf's centre is (14 + 780 / 2, 96 + 134 / 2) = (404, 163). The view is made once and
    // later only shown or hidden.
    emptyView_->setPosition(kShelf.center());
  }
  emptyView_->setVisible(true);
  emptyView_->setMainText(text);
  emptyView_->setIconVisible(shopIcon);
}

void NewBagView::onTouch(TouchEvent& touch) {
  if (touch.endedOn(mainTab_)) {
    dispatch(CLOSE_BAG);
  } else if (touch.endedOn(seedTab_) && seedTab_->hasTab()) {
    dispatch(SELECT_TAB, seedTab_->selectedIndex());
  } else if (emptyView_ && touch.endedOn(emptyView_->shopIcon())) {
    dispatch(GOTO_SHOP);
  }
}

void NewBagView::onSearch(Event& event) {
  // The box can hand over its own hint as the text. "搜索种子" under that hint means that nothing was
  // typed, so it is passed on as an empty search.
  const std::string text = event.data.textOr();
  dispatch(event.type, text == searchBar_->searchTips() ? "" : text);
}

void NewBagView::onSelectionChanged() {
  // Stored before the event goes out, since a handler may rebuild the list and createScroller then
  // reads this position. It is also updated when the selection is cleared.
  scrollPosition_ = scroller_->list()->scrollPosition();
  dispatch(Event::CHANGE, scroller_->list()->selectedItem());
}

}  // namespace tillora
