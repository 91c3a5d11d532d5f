// The window of the shops and the warehouse: the player's bars, a titled wooden frame, a banner, a close button, tabs
// and a paged list of cards. A subclass supplies the pieces through the create... hooks. It is shown once: leaving the
// stage disposes it.
#pragma once

#include <string_view>
#include <vector>

#include "game/modules/common/IDialogView.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class Button;
class MobileScroller;
class PersonInfoPanel;
class SearchBar;
class TabButtonGround;
class TitleElement;
namespace gpu {
class TextBox;
}
namespace ui {
class PageIndicator;
}

class MainViewBase : public gpu::Sprite, public IDialogView {
 public:
  // Beside these it raises Event::CHANGE with the selected item, or with none when the selection was cleared.
  static constexpr EventType CLOSE_VIEW = "closeView";
  static constexpr EventType CLICK_BANNER = "clickBanner";
  // For the subclasses to raise, with the tab's index.
  static constexpr EventType SELECT_TAB = "selectTab";

  static constexpr double VIEW_WIDTH = 996;
  static constexpr double VIEW_HEIGHT = 640;

  // Builds the tabs and selects the first.
  virtual void createContent();
  void removeTab();
  void selectedTab(int index);
  // -1 without tabs.
  int selectedTabIndex() const;

  // Replaces the list with one over `data`, a list of items, or with the empty tip when there are none.
  void initializeScroller(const Value& data, bool isCashShop = false);
  void removeScroller();
  void resetSelected();
  // The text counts only the first time; after that updateEmptyTip() changes it.
  virtual void showEmptyTip(std::string_view text);
  void updateEmptyTip(std::string_view text);

  void setPersonInfoView(double exp, double money, double cash);
  void dispose() override;

  // Where the list stood at the last selection. A new list of several pages starts there, unless it is negative.
  double scrollPostition = -1;

 protected:
  // In design units from the frame's corner: the light sheet, and the list on it. The page dots end at 510.
  static constexpr Rect kSheet{40, 160, 916, 440};
  static constexpr Rect kList{72, 188, 852, 296};

  void init() override;

  virtual Ref<TitleElement> createTitle() = 0;
  virtual Ref<DisplayObject> createTitleTf() { return nullptr; }
  // Fills background_.
  virtual void createBackground(bool /*first*/) {}
  virtual Ref<TabButtonGround> createTabGround() { return tabGround_; }
  // Not built yet; see GoodsScroller.
  virtual Ref<MobileScroller> createScroller(const Value& data, bool isCashShop) = 0;
  // Hears the close button, the tabs, the banner and whatever was given to listenForTouches(). An override calls this
  // one first.
  virtual void touchHandler(TouchEvent& event);

  void listenForTouches(const Ref<DisplayObject>& control);
  // A rectangle in design units from the frame's corner, in the window's own space; and an object put at such a point.
  Rect inFrame(const Rect& area) const;
  void placeInFrame(DisplayObject& object, Point at) const;
  // Replaces what background_ holds with the dark panel and, unless `withSheet` is off, the light sheet.
  void drawPanel(bool withSheet = true);
  // A bar of the tabs "<name>_0" and "<name>_1", standing on the sheet.
  Ref<TabButtonGround> newTabBar(const std::vector<std::string_view>& textureNames) const;
  // A search box whose texts the window raises again. `area` is as for inFrame().
  Ref<SearchBar> addSearchBar(std::string_view hint, const Rect& area);
  // Puts another title, or none, in the present one's place.
  void replaceTitle(Ref<TitleElement> title);

  Ref<PersonInfoPanel> personBar_;
  Ref<gpu::Sprite> background_;
  Ref<gpu::Scale9Image> frame_;
  Ref<TitleElement> title_;
  Ref<TabButtonGround> tabGround_;
  Ref<MobileScroller> scroller_;
  Ref<gpu::TextBox> emptyTip_;

 private:
  Ref<gpu::Scale9Image> createFramework();
  Ref<gpu::Sprite> createBenner();
  Ref<Button> createCloseBtn();
  void createPageDots();
  void onSelectionChanged();

  Point titlePosition_;
  Ref<gpu::Sprite> banner_;
  Ref<Button> closeBtn_;
  Ref<ui::PageIndicator> pageDots_;
};

}  // namespace tillora
