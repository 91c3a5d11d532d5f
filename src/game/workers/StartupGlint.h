// The two steps before the login screen that fix where modules live. Each runs once in a run.
#pragma once

#include "game/mobile/SimpleWork.h"

namespace tillora {

class IFarmApplication;

namespace gpu {
class Sprite;
}

// Starts the GPU display, and has its layers built in a later turn, when its root exists.
class StartupGlintWorker : public SimpleWork {
 public:
  using SimpleWork::SimpleWork;

  void start() override;

 protected:
  // Throws unless overridden.
  virtual void buildGlintLayers(const Ref<gpu::Sprite>& root);

 private:
  void createRoot();
};

// Builds the game's GPU layers and registers the modules that draw in them.
class StartupGlint final : public StartupGlintWorker {
 public:
  StartupGlint(IFarmApplication& app, Callback<> onComplete);

  IFarmApplication& app() const { return farmApp_; }

 private:
  void buildGlintLayers(const Ref<gpu::Sprite>& root) override;
  void buildUILayer(const Ref<gpu::Sprite>& layer);

  IFarmApplication& farmApp_;
  Callback<> onComplete_;
};

// Registers the module of the native windows. It reports nothing.
class StartupNative final : public SimpleWork {
 public:
  using SimpleWork::SimpleWork;

  void start() override;
};

}  // namespace tillora
