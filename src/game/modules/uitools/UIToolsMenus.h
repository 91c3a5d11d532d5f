// The HUD's three groups of buttons: the fold-out menu at home, the row on a friend's farm, and the left column.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class UIToolsModel;

// The menu button, with the others hidden under it until it is unfolded. A name without a picture gets no button.
class UIToolsHostIconsView final : public gpu::Sprite {
 public:
  explicit UIToolsHostIconsView(const UIToolsModel& model);

  void switchFoldStatus() { folded_ ? unfold() : fold(); }
  void fold();
  void unfold();

 private:
  struct FoldingButton {
    Ref<DisplayObject> image;
    Point unfolded;
  };

  // The first stands one step from `origin`, the next two steps, and so on.
  void addButtons(const std::vector<std::string>& names, Point origin, Point step);

  std::vector<FoldingButton> buttons_;
  bool folded_ = true;
};

// Prank, return home and delete friend.
class UIToolsNonHostIconsView final : public gpu::Sprite {
 public:
  UIToolsNonHostIconsView();

  void setDoBadButtonVisible(bool visible) { prank_->setVisible(visible); }

 private:
  Ref<DisplayObject> prank_;
};

// The model's left-column icons, one under the other. Touches on them go no further.
class UIToolsLeftMenuView final : public gpu::Sprite {
 public:
  // Bubbles, with the icon as data.
  static constexpr EventType LEFT_BUTTON_CLICKED = "UIToolsLeftMenuView_leftButtonClicked";

  explicit UIToolsLeftMenuView(Ref<UIToolsModel> model) : model_(std::move(model)) {}

  void update();

 private:
  void onIconTouched(TouchEvent& touch);

  Ref<UIToolsModel> model_;
};

}  // namespace tillora
