// The player panels over the farm: the host's at the left and, on a friend's farm, the friend's at the right.
#pragma once

#include "game/app/api/IPersonInfoModuleAPI.h"
#include "game/control/Module.h"

namespace tillora {

class PersonInfoController;
class PersonInfoModel;

class ModulePersonInfo final : public FarmModule, public IPersonInfoModuleAPI {
 public:
  using FarmModule::FarmModule;

  IModuleAPI* mouduleAPI() override { return this; }
  void destroy() override;

  void setPersonViewVisible(bool value) override;
  // Fills the host's panel, or else the visited player's, again.
  void updatePlayerInfo(bool isHost);

 private:
  void initController() override;

  Ref<PersonInfoModel> model_;
  Ref<PersonInfoController> controller_;
};

}  // namespace tillora
