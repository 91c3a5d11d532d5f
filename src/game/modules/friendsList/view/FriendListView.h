// The wooden bar that slides up from the bottom of the farm. Shut, only its icon shows and it holds no cards. It raises
// Event::CHANGE with the player whose card has been selected, or with nothing. Indices are those of the model's list.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class FriendListModel;
class FriendListScroller;
class IFarmApplication;
class PlayerData;
class TabButton;
namespace ui {
class List;
}

class FriendListView final : public gpu::Sprite {
 public:
  // Raised at the end of a slide, with whether the bar is now open.
  static constexpr EventType CLICK_CALLOUT = "clickCallout";
  static constexpr EventType TOUCH_VIEW = "touchView";
  static constexpr EventType SHOW_ADD_FRIEND = "showAddFriend";
  static constexpr EventType SHOW_FRIEND_MSG = "showFriendMsg";
  // Heard on the application: the cards are built anew.
  static constexpr EventType UPDATE_VIEW = "FriendListUpdateView";

  FriendListView(IFarmApplication& app, Ref<FriendListModel> model) : app_(app), model_(std::move(model)) {}

  // A guest has no bar, so for them these build nothing.
  void createPanel();
  void createScroller();

  // Opens a shut bar and shuts an open one. Opening takes the player's consent to the use of their friends.
  void callout();
  void closePanel();

  // Draws one card again, or with -1 all of them.
  void updateStatus(int index = -1);
  void moveView(int index);
  // Moves the mark of the farm that is shown.
  void selectItem(int index);
  // Takes away the cards of those who have left the model's list.
  void dropDeletedCards();

  void destory();

 private:
  void init() override;
  Ref<TabButton> addTab(std::string_view label, double x, EventType event);
  ui::List* list() const;
  void removeScroller();
  void onIconTapped();
  void slide();
  Point restingPosition() const;

  IFarmApplication& app_;
  Ref<FriendListModel> model_;
  Ref<gpu::Sprite> layer_;  // Holds all the rest, in design units.
  Ref<TabButton> icon_;
  Ref<TabButton> addButton_;
  Ref<TabButton> messageButton_;
  Ref<FriendListScroller> scroller_;
  bool isOpen_ = false;
  Ref<PlayerData> marked_;  // Not an index, which a deletion would shift.
};

}  // namespace tillora
