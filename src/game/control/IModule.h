// The contract of a module, the unit in which the application starts and stops a feature.
#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class Container;
class IApplication;
class IFarmApplication;
class Resource;

// What a module offers to other features. No Object itself, so that a module can take it as a second base.
class IModuleAPI {
 public:
  virtual ~IModuleAPI() = default;
};

// A feature's API derives from this virtually, and gets app() from FarmModule.
class IFarmModuleAPI : public IModuleAPI {
 public:
  virtual Ref<IFarmApplication> app() const = 0;
};

class IModule : public EventDispatcher {
 public:
  // `container` is of either tree, or empty; `resource` is the module's package, if it has one.
  virtual void startup(IApplication& app, Ref<Container> container, Ref<Resource> resource) = 0;
  virtual void destroy() = 0;
  // Called at every frame with the milliseconds since the last.
  virtual void onGameLoop(int elapsed) = 0;
  virtual void sleep() = 0;
  virtual void revoke() = 0;

  virtual const std::string& name() const = 0;
  virtual Ref<Container> container() const = 0;
  virtual IModuleAPI* mouduleAPI() = 0;
};

}  // namespace tillora
