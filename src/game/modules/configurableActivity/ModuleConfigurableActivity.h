// The module of the activities that the add-on file describes (docs/activities.md). It also ties application events to
// their functions.
#pragma once

#include <string>

#include "game/app/api/IConfigurableActivityAPI.h"
#include "game/control/Module.h"

namespace tillora {

class ConfigurableActivityController;

class ModuleConfigurableActivity final : public FarmModule, public IConfigurableActivityAPI {
 public:
  using FarmModule::FarmModule;

  void destroy() override;
  IModuleAPI* mouduleAPI() override { return this; }

  void showActivityEnter(bool value) override;
  void executeFun(const std::string& funID, const std::string& actId) override;
  // Replaces the event's earlier binding.
  void listenEvent(const std::string& evtName, const std::string& callFunId, const std::string& actId) override;
  void removeEvent(const std::string& evtName) override;

 private:
  void initController() override;

  Ref<ConfigurableActivityController> controller_;
};

}  // namespace tillora
