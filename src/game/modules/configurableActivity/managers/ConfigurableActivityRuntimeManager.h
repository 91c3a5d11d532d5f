// Holds the running activities, in the order they were made. They raise their ConfigurableActivityEvents on it.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace tillora {

class ConfigurableActivityConfig;
class ConfigurableActivityRuntime;
class IFarmApplication;

class ConfigurableActivityRuntimeManager final : public EventDispatcher {
 public:
  explicit ConfigurableActivityRuntimeManager(IFarmApplication& app) : app_(app) {}

  // The runtime is not started yet.
  Ref<ConfigurableActivityRuntime> createActivityRuntime(const Ref<ConfigurableActivityConfig>& config);
  bool hasActivityOfID(std::string_view id) const;

  void finish(Ref<ConfigurableActivityRuntime> runtime);
  void stopActivityOfID(std::string_view id);
  void stopAll();

 private:
  IFarmApplication& app_;
  std::vector<Ref<ConfigurableActivityRuntime>> runtimes_;
};

}  // namespace tillora
