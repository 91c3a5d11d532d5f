// The bar at the bottom of the farm from which the player plants, fertilises, stocks fry and feeds fish. It shows the
// operation, the seed tabs or the growth status, a paged row of items and a search box, and only reports what the
// player does with them. Its pieces are laid out in design units, and the whole is scaled to the screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class EmptyView;
class MainTab;
class MobileScroller;
class SearchBar;
class SeedTab;
class TouchEvent;

// Beside its own events it raises Event::CHANGE with the selected item or none, SearchBar::EVENT_SEARCH with the text,
// which is empty for no search, and Consts::EVENT_BAG_CLICK_MATURE with the plot or fish.
class NewBagView final : public gpu::Sprite {
 public:
  static constexpr EventType SELECT_TAB = "selectTab";  // The tab's index.
  static constexpr EventType CLOSE_BAG = "closebag";
  static constexpr EventType GOTO_SHOP = "gotoShop";

  // Standing on the screen's bottom edge, and below it.
  Point shownPosition() const;
  Point hiddenPosition() const;

  // `label` is one of BagOperation's titles. A planted plot or a fish as `record` gets a status panel.
  void setOpType(std::string_view label, const Ref<Object>& record, const std::vector<std::string>& tabs);
  std::string getOpType() const;

  // -1 without tabs. Setting it raises nothing, and an index past the end selects the last tab.
  int tabSelectedIndex() const;
  void setTabSelectedIndex(int index);
  int tabLength() const;

  // `items` is a list of WareHouseItems.
  void createScroller(const Value& items);
  void removeScroller();
  void resetScrollerSelected();
  // Says that the bag has nothing for this record.
  void showEmptyTip(const Ref<Object>& record);
  // Leaves the search box as it is.
  void setEmptyTips(std::string_view text, bool shopIcon = true);

  bool showItemProgress() const;
  void updateProgress(const Ref<Object>& record);

 private:
  void init() override;
  void createSearchBar();
  bool offersSearch() const;
  void onTouch(TouchEvent& touch);
  void onSearch(Event& event);
  void onSelectionChanged();

  Ref<MainTab> mainTab_;
  Ref<SeedTab> seedTab_;
  Ref<SearchBar> searchBar_;
  Ref<MobileScroller> scroller_;
  Ref<EmptyView> emptyView_;
  double scrollPosition_ = -1;  // At the last selection.
};

}  // namespace tillora
