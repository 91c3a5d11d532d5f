// The warehouse window: tabs of goods cards, a line with what the tab's unlocked goods are worth, a button that sells
// them all, and a search box. It only reports; beside its base's events it raises SearchBar::EVENT_SEARCH, and passes
// on its cards' WarehouseScrollItemRenderer::LOCK_ITEM.
#pragma once

#include "game/modules/business/MainViewBase.h"

namespace tillora {

class WarehouseMainView final : public MainViewBase {
 public:
  static constexpr EventType SELL_ALL_ITEM = "sellAllItem";

  static constexpr char SEARCH_HINT[] = "搜索蔬果、成鱼、种子";
  static constexpr char EMPTY_TEXT[] = "仓库空空如也！";

  // Also builds the total line and the button, the first time.
  void createContent() override;
  void createSearch();
  void showEmptyTip(std::string_view text) override;

  // What the selected tab's goods are called.
  std::string goodsWord() const;
  // A total of 0 empties the line's text; its bar stays. Without `goods` it names those of the selected tab.
  void setTotalValue(uint32_t total, const std::string& goods = {});
  void setSellButtonVisible(bool visible);

 private:
  Ref<TitleElement> createTitle() override;
  void createBackground(bool first) override;
  Ref<TabButtonGround> createTabGround() override;
  Ref<MobileScroller> createScroller(const Value& data, bool isCashShop) override;
  void touchHandler(TouchEvent& event) override;

  Ref<DisplayObject> sellButton_;
  Ref<gpu::TextBox> totalText_;
};

}  // namespace tillora
