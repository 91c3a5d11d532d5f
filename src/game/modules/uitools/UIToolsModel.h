// What the HUD shows: whose farm it is, the buttons of the fold-out menu, and the icons that other features have put
// into the left column. It raises Event::CHANGE when isHost() changes.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tillora {

class IFarmApplication;

struct EntityUIToolsLeftButton {
  Ref<DisplayObject> icon;
  double weight = 0;
  Callback<> callBackFunction;
};

class UIToolsModel final : public EventDispatcher {
 public:
  static constexpr EventType LEFT_MENU_UPDATED = "UIToolsModel_leftMenuUpdated";

  explicit UIToolsModel(IFarmApplication& app);

  // True at first, whichever farm is shown.
  bool isHost() const { return isHost_; }
  void reload();

  // The buttons that unfold upwards and leftwards. They are fixed for the model's life.
  const std::vector<std::string>& rightButtonNames() const { return rightButtonNames_; }
  const std::vector<std::string>& downButtonNames() const { return downButtonNames_; }

  // The heaviest first; equal weights in the order of adding.
  const std::vector<EntityUIToolsLeftButton>& leftButtonData() const { return leftButtons_; }
  void addButtonToLeft(Ref<DisplayObject> icon, Callback<> callBackFunction, double weight = 0);
  void removeButtonFromLeft(const Ref<DisplayObject>& icon);
  // nullptr for an icon that is not in the column.
  const EntityUIToolsLeftButton* getLeftButtonEntityByIcon(const Ref<DisplayObject>& icon) const;

  // Whether the host has pranks left today.
  bool canDoBad = false;

 private:
  IFarmApplication& app_;
  bool isHost_ = true;
  std::vector<std::string> rightButtonNames_;
  std::vector<std::string> downButtonNames_;
  std::vector<EntityUIToolsLeftButton> leftButtons_;
};

}  // namespace tillora
