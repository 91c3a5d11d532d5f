// The gold shop, for seeds and fry, and the page from which star diamonds are bought.
#pragma once

#include "game/app/api/INewShopAPI.h"
#include "game/control/Module.h"

namespace tillora {

class ShopController;

class ModuleNewShop final : public FarmModule, public INewShopAPI {
 public:
  using FarmModule::FarmModule;

  IModuleAPI* mouduleAPI() override { return this; }
  void openView(const std::string& type, bool isActEnterShow) override;
  void closeView();
  void destroy() override;

 private:
  void initController() override;

  Ref<ShopController> controller_;
};

}  // namespace tillora
