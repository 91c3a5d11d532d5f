// The friend bar at the bottom of the farm, with its windows for finding friends and answering their requests.
#pragma once

#include "game/app/api/IModuleFriendListAPI.h"
#include "game/control/Module.h"

namespace tillora {

class FriendListController;
class FriendListModel;

class ModuleFriendList final : public FarmModule, public IModuleFriendListAPI {
 public:
  using FarmModule::FarmModule;

  void showFriendList(bool show, const std::string& mode) override;
  void destroy() override;

 private:
  void initController() override;

  Ref<FriendListModel> model_;
  Ref<FriendListController> controller_;
};

}  // namespace tillora
