// The activities of the add-on file whose validity window holds at the moment the model is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/modules/configurableActivity/config/ConfigurableActivityConfig.h"
#include "runtime/core/Event.h"

namespace tillora {

class ConfigurableActivityModel final : public EventDispatcher {
 public:
  ConfigurableActivityModel();

  // Those whose `triggerType` contains the trigger's name, in the file's order.
  std::vector<Ref<ConfigurableActivityConfig>> getActivitiesByType(std::string_view trigger) const;
  // The first of that id. Its runtimes go on.
  void removeActivity(std::string_view id);

  // The section is missing, or an activity lacks its resources or its functions.
  bool error() const { return error_; }
  // Goes into the signature of the activities' requests.
  const std::string& pk() const { return pk_; }

 private:
  bool read(const Xml& section);

  std::vector<Ref<ConfigurableActivityConfig>> activities_;
  std::string pk_;
  bool error_ = false;
};

}  // namespace tillora
