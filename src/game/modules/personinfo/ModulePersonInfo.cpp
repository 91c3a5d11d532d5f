/*
 * Creates the model and the controller that shares it, and passes the module's calls on to the
 * controller while there is one.
 */
#include "game/modules/personinfo/ModulePersonInfo.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/personinfo/PersonInfoController.h"
#include "game/modules/personinfo/PersonInfoModel.h"
#include "runtime/display/Container.h"

namespace tillora {

void ModulePersonInfo::initController() {
  model_ = make<PersonInfoModel>(*app());
  controller_ = make<PersonInfoController>(*app(), model_, container());
}

void ModulePersonInfo::destroy() {
  model_ = nullptr;
  // controller_ is emptied first, so a call that arrives during the teardown finds none and does
  // nothing.
  if (auto controller = std::exchange(controller_, nullptr)) controller->destory();
  FarmModule::destroy();
}

void ModulePersonInfo::setPersonViewVisible(bool value) {
  if (controller_) controller_->setPersonViewVisible(value);
}

void ModulePersonInfo::updatePlayerInfo(bool isHost) {
  if (controller_) controller_->setPlayerInfo(isHost);
}

}  // namespace tillora
