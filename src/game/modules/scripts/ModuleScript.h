// The host of the downloaded scripts. It loads "ScptMain", and raises INITIALIZE_COMPLETE on the application when that
// has finished initialising, has failed, or has kept start-up waiting for too long. The scripts' objects go with it.
#pragma once

#include <map>
#include <string>

#include "game/control/Module.h"

namespace tillora {

class ScptLoader;
class Timer;

class ModuleScript final : public FarmModule {
 public:
  // Events of the application. The second is the main script's to raise; the others are the module's.
  static constexpr EventType SCRIPT_INITIALIZE = "scptInitialize";
  static constexpr EventType ALL_INIT_COMPLETE = "scptAllInitComplete";
  static constexpr EventType INITIALIZE_COMPLETE = "scriptInitializeComplete";
  static constexpr EventType SCRIPT_DESTROY = "scptDestroy";

  using FarmModule::FarmModule;

  void destroy() override;
  IModuleAPI* mouduleAPI() override { return this; }

  // For scripts: at most one listener for each source and type, a later one replacing the earlier.
  void addScriptListener(EventDispatcher& obj, const std::string& type, const Value& listenHandler);
  void removeScriptListener(EventDispatcher& obj, const std::string& type);
  void dispatchEventer(EventDispatcher& obj, const std::string& type, const Value& data = nullptr,
                       bool bubbles = false);

 private:
  void initController() override;
  void onMainScriptLoaded(bool succeeded);
  void onInitOverdue();
  void finishInit();

  Ref<ScptLoader> scptLoader_;
  // By the source's address, which is never followed: the application is one, and owns the module.
  std::map<std::pair<const EventDispatcher*, std::string>, Value> listers_;
  bool scptInited_ = true;
  Ref<Timer> initTimeout_;
};

}  // namespace tillora
