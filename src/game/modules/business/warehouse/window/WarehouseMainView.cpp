/*
 * Builds the warehouse window on the shared business view and turns touches into events for its
 * owner. The selected tab's index links the parts: it picks the word for the goods in the total
 * line and is sent along with SELECT_TAB. The total line and sell button come with the first
 * createContent, and their setters do nothing before that.
 */
#include "game/modules/business/warehouse/window/WarehouseMainView.h"

#include "game/gpu/TabButtonGround.h"
#include "game/guest/GuestModeManager.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/GoodsScroller.h"
#include "game/modules/business/TitleElement.h"
#include "game/modules/business/warehouse/window/WarehouseScrollItemRenderer.h"
#include "game/modules/common/SystemButton.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

using business::scaled;

// From the frame's corner.
constexpr Rect kTotalBar(98, 514, 800, 52);
constexpr Rect kSellButton(398, 570, 200, 70);
constexpr Rect kSearchBox(668, 104, 260, 40);
constexpr double kTotalFontSize = 20;

// The picture on a tab, and the word for its goods in the total line and the sell-all question.
struct Tab {
  std::string_view textureName;
  const char* goods;
};

constexpr Tab kFruitTab{TextureConsts::WAREHOUSE_FRUITTAB, "蔬果"};
constexpr Tab kFishTab{TextureConsts::WAREHOUSE_FISHTAB, "成鱼"};
constexpr Tab kSeedTab{TextureConsts::WAREHOUSE_SEEDTAB, "种子"};
constexpr Tab kCouponTab{TextureConsts::WAREHOUSE_COUPONTAB, "点券果实或成鱼"};

// A tab's index depends on the mode: 1 is fish normally but seeds for a guest. WarehouseController
// uses the same index in WarehouseBagModel::contents(), so the two orders have to agree.
std::vector<Tab> tabs() {
  if (GuestModeManager::gi().guestMode()) return {kFruitTab, kSeedTab};
  return {kFruitTab, kFishTab, kSeedTab, kCouponTab};
}

class WarehouseTitle final : public TitleElement {
 public:
  WarehouseTitle() : TitleElement("仓  库", TextureConsts::WAREHOUSE_LOGO) {}

 private:
  void layetIcon() override { centerIconAt(kIconMiddle); }
};

// Differs from the shared scroller in its cards, which carry a padlock and follow their records.
class NewWarehouseScroller final : public GoodsScroller {
 public:
  using GoodsScroller::GoodsScroller;

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override { return make<WarehouseScrollItemRenderer>(); }
};

}  // namespace

Ref<TitleElement> WarehouseMainView::createTitle() { return make<WarehouseTitle>(); }

void WarehouseMainView::createBackground(bool) {
  setName("warehouse");
  drawPanel();
}

Ref<TabButtonGround> WarehouseMainView::createTabGround() {
  // A bar that already exists is handed back, which keeps its selection.
  if (tabGround_) return tabGround_;
  std::vector<std::string_view> textureNames;
  for (const Tab& tab : tabs()) textureNames.push_back(tab.textureName);
  return newTabBar(textureNames);
}

Ref<MobileScroller> WarehouseMainView::createScroller(const Value& data, bool) {
  return make<NewWarehouseScroller>(data, inFrame(kList));
}

void WarehouseMainView::createContent() {
  MainViewBase::createContent();
  // WarehouseController calls this for each category it shows. The base runs each time, but a
  // second bar and button would pile up on the first.
  if (sellButton_) return;

  const Rect bar = inFrame(kTotalBar);
  const auto totalBar = addChild(business::nineSlice("warehouse.TotalBar", kTotalBar));
  totalBar->setName("totalBar");
  totalBar->setPosition(bar.topLeft());
  totalText_ = addChild(make<gpu::TextBox>(bar.width, bar.height, "0", scaled(kTotalFontSize), EmbedFont::normalColor));
  totalText_->setName("total");
  totalText_->setPosition(bar.topLeft());

  const Rect button = inFrame(kSellButton);
  sellButton_ = addChild(make<SystemButton>("GreenBtnBG", button.width, button.height, "全部出售", scaled(30)));
  sellButton_->setName("sellAllBtn");
  // Placed by its middle, unlike the bar: in the units of kSellButton that is (498, 605).
  sellButton_->setPosition(button.center());
  listenForTouches(sellButton_);
}

void WarehouseMainView::createSearch() { addSearchBar(SEARCH_HINT, kSearchBox); }
// Ignores the given text and shows the warehouse's own.
void WarehouseMainView::showEmptyTip(std::string_view) { MainViewBase::showEmptyTip(EMPTY_TEXT); }

std::string WarehouseMainView::goodsWord() const {
  // The list is built anew for the current mode, and at() throws if the index lies beyond it. A
  // negative index, when no tab is selected, gets the general word.
  return selectedTabIndex() < 0 ? "物品" : tabs().at(selectedTabIndex()).goods;
}

// With the fruit tab selected, 500 reads "全部 蔬果 出售总价： 500".
void WarehouseMainView::setTotalValue(uint32_t total, const std::string& goods) {
  if (!totalText_) return;
  const std::string word = goods.empty() ? goodsWord() : goods;
  totalText_->setText(total == 0 ? "" : "全部 " + word + " 出售总价： " + std::to_string(total));
}

void WarehouseMainView::setSellButtonVisible(bool visible) {
  if (sellButton_) sellButton_->setVisible(visible);
}

void WarehouseMainView::touchHandler(TouchEvent& event) {
  MainViewBase::touchHandler(event);
  if (event.endedOn(sellButton_)) {
    dispatch(SELL_ALL_ITEM);
  } else if (event.endedOn(tabGround_)) {
    // Sent for a touch that ends anywhere on the bar, even if the selected tab stays the same;
    // WarehouseController then reloads that tab and leaves any search.
    dispatch(SELECT_TAB, selectedTabIndex());
  }
}

}  // namespace tillora
