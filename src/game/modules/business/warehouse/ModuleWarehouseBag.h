// The module of the warehouse window and the bag bar.
#pragma once

#include "game/app/api/IWarehouseBagAPI.h"
#include "game/control/Module.h"

namespace tillora {

class WarehouseBagController;

class ModuleWarehouseBag final : public FarmModule, public IWarehouseBagAPI {
 public:
  using FarmModule::FarmModule;

  // The module is its own API object, so the pointer is good only while the module lives.
  IModuleAPI* mouduleAPI() override { return this; }
  void onGameLoop(int elapsed) override;
  void destroy() override;

  void openView() override;
  // Not part of the overridden interface, so a caller needs the module itself.
  void closeView();
  void openBag(const Ref<Object>& target, bool autoSelect) override;
  void closeBag() override;
  bool bagShowFlag() const override;
  void addWarehouseItem(const std::string& itemType, int itemID, int num, int subType) override;
  void resetWarhouseBag() override;

  // Null until initController() has run and after destroy(). The reference follows the member;
  // copy it to hold on to the controller.
  const Ref<WarehouseBagController>& controller() const { return controller_; }

 private:
  void initController() override;

  Ref<WarehouseBagController> controller_;
};

}  // namespace tillora
