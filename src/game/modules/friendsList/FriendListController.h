// Builds the friend bar, turns a chosen card into a visit, keeps the bar in step with the farm that is shown, and opens
// the bar's two windows.
#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class AddFriendCtrl;
class Container;
class FarmModule;
class FriendListModel;
class FriendListView;
class FriendMsgCtrl;
class IFarmApplication;

class FriendListController final : public Object {
 public:
  FriendListController(FarmModule& module, Ref<FriendListModel> model);

  void initialze();
  // Showing builds the cards; only in the mode "callout" does it also slide the bar.
  void showFriendList(bool show, const std::string& mode = "default");
  void destory();

 private:
  void onStatusLoaded(bool ok);
  void onCardChosen(Event& choice);
  void onCurrentPlayerChanged(Event& change);
  void onFarmStatusChanged();
  void onFriendDeleted(Event& deletion);

  IFarmApplication& app_;
  Ref<Container> container_;
  Ref<FriendListModel> model_;
  Ref<FriendListView> view_;
  Ref<AddFriendCtrl> addFriend_;
  Ref<FriendMsgCtrl> friendMsg_;
};

}  // namespace tillora
