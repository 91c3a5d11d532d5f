// What the configurable activities offer to other features.
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class IConfigurableActivityAPI : public virtual IFarmModuleAPI {
 public:
  virtual void showActivityEnter(bool value) = 0;
  virtual void executeFun(const std::string& callFunId, const std::string& actId) = 0;
  // From now on the application event runs that function of that activity.
  virtual void listenEvent(const std::string& evtName, const std::string& callFunId, const std::string& actId) = 0;
  virtual void removeEvent(const std::string& evtName) = 0;
};

}  // namespace tillora
