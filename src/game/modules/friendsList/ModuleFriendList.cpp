/*
 * Creates the friend bar's model and controller, in that order because the controller is given the
 * model, and passes show requests on to it. Requests that come while there is no controller are
 * dropped.
 */
#include "game/modules/friendsList/ModuleFriendList.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/friendsList/FriendListController.h"
#include "game/modules/friendsList/FriendListModel.h"

namespace tillora {

void ModuleFriendList::initController() {
  model_ = make<FriendListModel>(*app());
  controller_ = make<FriendListController>(*this, model_);
  controller_->initialze();
}

void ModuleFriendList::showFriendList(bool show, const std::string& mode) {
  if (controller_) controller_->showFriendList(show, mode);
}

void ModuleFriendList::destroy() {
  // Each field is emptied before its object is torn down, so a second call finds nothing to do.
  if (auto controller = std::exchange(controller_, nullptr)) controller->destory();
  if (auto model = std::exchange(model_, nullptr)) model->destroy();
  FarmModule::destroy();
}

}  // namespace tillora
