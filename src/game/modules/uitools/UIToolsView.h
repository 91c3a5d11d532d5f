// The picture of the HUD, laid out for the host's farm or a friend's as the model says. It works its two menus by
// itself, and reports a tap on any other button.
#pragma once

#include "game/modules/uitools/UIToolsMenus.h"
#include "game/modules/uitools/activity/ActivityIconsMenu.h"

namespace tillora {

class UIToolsView final : public gpu::Sprite {
 public:
  // The data is the button's name.
  static constexpr EventType BUTTON_CLICKED = "UIToolsView_ButtonClicked";

  UIToolsView(IFarmApplication& app, Ref<UIToolsModel> model) : app_(app), model_(std::move(model)) {}

  void updateRightIcons();
  void setLeftMenueEnabled(bool enabled) { leftMenu_->setVisible(enabled); }

  void setActivityMenuEnabled(bool enabled);
  void addIconToActivityMenu(const ActivityEntry& entry);
  void updateActivityMenuNewStatus();
  int getActivityInMenu() const { return activityMenu_->activityLen(); }
  // Where the icons that stand at the left edge end, in stage units; 0 while none shows.
  double leftColumnRight() const;

  UIToolsHostIconsView& iconsHostView() const { return *foldOut_; }
  UIToolsNonHostIconsView& iconsNonHostView() const { return *visitRow_; }
  UIToolsLeftMenuView& leftButtonMenuView() const { return *leftMenu_; }
  ActivityIconsMenu& activityMenu() const { return *activityMenu_; }

  // Disposes everything, the left column's icons included, but leaves the activity icons to their store.
  void destroy();

 private:
  void init() override;
  void addBottomButtons();
  void addRightColumn();
  void addLeftMenus();
  void onTouch(TouchEvent& touch);
  void switchActivityMenu();

  IFarmApplication& app_;
  Ref<UIToolsModel> model_;
  Ref<UIToolsHostIconsView> foldOut_;
  Ref<UIToolsNonHostIconsView> visitRow_;
  Ref<gpu::Sprite> rightColumn_;
  Ref<UIToolsLeftMenuView> leftMenu_;
  Ref<ActivityIcon> activityIcon_;
  Ref<ActivityIconsMenu> activityMenu_;
};

}  // namespace tillora
