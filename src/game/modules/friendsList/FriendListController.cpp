/*
 * Connects the friend bar with its model and with the game. Events of the bar become visits,
 * windows or a closed bag; events of the game move the bar, refresh a card or drop one. initialze
 * must run before the other methods, since it makes the view and both windows they use, and after
 * destory the controller has neither view nor model.
 */
#include "game/modules/friendsList/FriendListController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/control/Module.h"
#include "game/model/PlayerData.h"
#include "game/modules/friendsList/AddFriendCtrl.h"
#include "game/modules/friendsList/FriendListModel.h"
#include "game/modules/friendsList/FriendMsgCtrl.h"
#include "game/modules/friendsList/view/FriendListView.h"

namespace tillora {

// The module must already have its application, which is dereferenced here. The model is given up
// to the controller, whose destory ends it.
FriendListController::FriendListController(FarmModule& module, Ref<FriendListModel> model)
    : app_(*module.app()), container_(module.container()), model_(std::move(model)) {}

void FriendListController::initialze() {
  view_ = make<FriendListView>(app_, model_);
  view_->addEventListener(Event::CHANGE, this, &FriendListController::onCardChosen);
  view_->addEventListener(FriendListView::CLICK_CALLOUT, this,
                          [this](Event& slide) { showFriendList(slide.data.truthy()); });
  view_->addEventListener(FriendListView::TOUCH_VIEW, this, [this] { app_.closeBag(); });
  view_->addEventListener(FriendListView::SHOW_ADD_FRIEND, this, [this] { addFriend_->show(); });
  view_->addEventListener(FriendListView::SHOW_FRIEND_MSG, this, [this] { friendMsg_->show(); });
  app_.addEventListener(Consts::EVENT_CHANGE_CURRENTPLAYER, this, &FriendListController::onCurrentPlayerChanged);
  app_.addEventListener(Consts::EVENT_CHANGE_OP_STATUS, this, &FriendListController::onFarmStatusChanged);
  app_.addEventListener("deleteFriend", this, &FriendListController::onFriendDeleted);
  // Without a container the bar is still built and wired, but not put on the screen.
  if (container_) container_->addChild(view_);
  view_->createPanel();

  addFriend_ = make<AddFriendCtrl>(app_);
  friendMsg_ = make<FriendMsgCtrl>(app_);
  model_->loadNicknames();
}

void FriendListController::showFriendList(bool show, const std::string& mode) {
  if (!show) return view_->closePanel();
  view_->createScroller();
  if (mode == "callout") view_->callout();
  // The statuses are asked for until one answer succeeds. A failed answer leaves the flag unset,
  // so the next showing asks again.
  if (!model_->hasStatusData) model_->loadFriendStatus(strong(this, &FriendListController::onStatusLoaded));
  app_.resetSelected();
}

void FriendListController::onStatusLoaded(bool ok) {
  // The pending request keeps this controller alive, so the answer can come after destory, when
  // the model is gone as well.
  if (!ok || !view_) return;
  model_->hasStatusData = true;
  view_->updateStatus();
}

void FriendListController::onCardChosen(Event& choice) {
  const auto player = choice.data.as<PlayerData>();
  // A choice whose record has left the list is ignored.
  if (model_->indexOf(player) >= 0) app_.dispatch(Consts::EVENT_GOTO_FRIENDHOME, player);
}

void FriendListController::onCurrentPlayerChanged(Event& change) {
  const auto player = change.data.as<PlayerData>();
  if (!player) return;
  // For a farm whose owner is not listed this is -1, and both calls below receive it.
  const int index = model_->indexOf(player);
  view_->moveView(index);
  view_->selectItem(index);
}

void FriendListController::onFarmStatusChanged() {
  if (const int index = model_->currentPalyerIndex(); index >= 0) view_->updateStatus(index);
}

// The event names the friend, because by the time of the server's answer another farm may be shown.
void FriendListController::onFriendDeleted(Event& deletion) {
  // An event without a name means the player whose farm is shown. The list must shrink before the
  // cards are dropped, as the view is not told who went.
  deletion.data.isNone() ? model_->deleteFriend() : model_->deleteFriendByUin(deletion.data.toText());
  view_->dropDeletedCards();
}

void FriendListController::destory() {
  // The game's events go first, because their handlers use the view without testing for it.
  app_.removeEventListeners(this);
  const auto view = std::exchange(view_, nullptr);
  view->removeEventListeners(this);
  view->destory();
  view->removeFromParent(true);
  addFriend_->closeView();
  friendMsg_->closeView();
  std::exchange(model_, nullptr)->destroy();
  // The index lives in the application's data and would otherwise carry over to the next bar.
  app_.appData().friendListPageIndex = 0;
}

}  // namespace tillora
