/*
 * Keeps the list of running activities and ends them singly, by id or all together. Both stopping
 * methods go through finish, which takes a runtime off the list before destroying it, so code run
 * by the destruction no longer finds it there.
 */
#include "game/modules/configurableActivity/managers/ConfigurableActivityRuntimeManager.h"

#include <algorithm>

#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntime.h"

namespace tillora {

Ref<ConfigurableActivityRuntime> ConfigurableActivityRuntimeManager::createActivityRuntime(
    const Ref<ConfigurableActivityConfig>& config) {
  return runtimes_.emplace_back(make<ConfigurableActivityRuntime>(app_, *this, config));
}

bool ConfigurableActivityRuntimeManager::hasActivityOfID(std::string_view id) const {
  return std::ranges::any_of(runtimes_, [&](const auto& runtime) { return runtime->config().id == id; });
}

// The runtime is taken by value, which keeps it alive once the list has let go of it. A runtime no
// longer listed is ignored, so finishing it twice destroys it once.
void ConfigurableActivityRuntimeManager::finish(Ref<ConfigurableActivityRuntime> runtime) {
  if (std::erase(runtimes_, runtime) > 0) runtime->destroy();
}

// These two walk a copy, since a finish function may end other runtimes.
void ConfigurableActivityRuntimeManager::stopActivityOfID(std::string_view id) {
  for (const auto& runtime : std::vector(runtimes_)) {
    if (runtime->config().id == id) finish(runtime);
  }
}

void ConfigurableActivityRuntimeManager::stopAll() {
  for (const auto& runtime : std::vector(runtimes_)) finish(runtime);
}

}  // namespace tillora
