// The steps of the final start-up flow. Each loads one module and waits until that says it is ready.
#pragma once

#include "game/workers/FarmWorker.h"

namespace tillora {

class ModuleWorker : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

 protected:
  // A module that cannot be loaded, as one that is running already, is not waited for.
  void loadAndAwait(std::string_view module, EventType ready);
  virtual void onReady() { workComplete(); }
  void completeSoon();

 private:
  void stopWaiting();
};

// Downloads the scripts that are marked for preloading, and starts the script module.
class InitScriptsWorker final : public ModuleWorker {
 public:
  using ModuleWorker::ModuleWorker;
  void start() override;

 private:
  void preload();
  void onPreloaded();
  void startScripts();

  size_t awaited_ = 0;
};

// Lets the player turn the daily wheel, unless the farm is brand new.
class SkyWheelControlWorker final : public ModuleWorker {
 public:
  using ModuleWorker::ModuleWorker;
  void start() override;
};

// Brings up the main scene behind the login screen.
class InitModulesWorker final : public ModuleWorker {
 public:
  using ModuleWorker::ModuleWorker;
  void start() override;

 private:
  void onReady() override { completeSoon(); }
};

}  // namespace tillora
