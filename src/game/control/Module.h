// The base classes of modules. A feature derives from FarmModule, inherits its constructor and overrides
// initController().
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class Module : public IModule {
 public:
  explicit Module(std::string name) : name_(std::move(name)) {}

  void startup(IApplication& app, Ref<Container> container, Ref<Resource> resource) override;
  // An override ends by calling this.
  void destroy() override;
  void onGameLoop(int) override {}
  void sleep() override {}
  void revoke() override {}

  const std::string& name() const override { return name_; }
  Ref<Container> container() const override { return container_; }
  // A module with an API answers itself.
  IModuleAPI* mouduleAPI() override { return nullptr; }

 protected:
  // Builds the feature. Throws unless overridden.
  virtual void initController();
  IApplication* application() const { return app_; }

 private:
  std::string name_;
  IApplication* app_ = nullptr;
  Ref<Container> container_;
};

class FarmModule : public Module, public virtual IFarmModuleAPI {
 public:
  using Module::Module;

  // Empty before startup() and after destroy(). Controllers and views take `*app()` as a plain reference.
  Ref<IFarmApplication> app() const override;
};

}  // namespace tillora
