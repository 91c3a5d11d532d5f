// One activity as the add-on file describes it: its art, and its functions, which are lists of actions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Xml.h"

namespace tillora {

struct ConfigurableActivityResourceConfig {
  explicit ConfigurableActivityResourceConfig(const Xml& element = {});

  std::string name;
  std::string id;
  std::string asset_id;
  std::string url;  // May hold variables.
  std::string type;
  bool preload;
};

class ConfigurableActivityFunctionConfig {
 public:
  explicit ConfigurableActivityFunctionConfig(const Xml& element = {});

  int actionsCount() const { return static_cast<int>(actions_.size()); }
  // The map of the action's attributes.
  const Value& getActionByIndex(int index) const { return actions_.at(index); }

  std::string id;
  std::string description;

 private:
  std::vector<Value> actions_;
};

class ConfigurableActivityConfig final : public Object {
 public:
  explicit ConfigurableActivityConfig(const Xml& element = {});

  // The first of that id, or nullptr.
  const ConfigurableActivityFunctionConfig* getFunctionById(std::string_view functionId) const;
  const ConfigurableActivityResourceConfig* getResourceConfigById(std::string_view resourceId) const;
  const std::vector<ConfigurableActivityResourceConfig>& getResourceConfigs() const { return resources_; }

  std::string id;
  std::string name;
  std::string type;  // A ConfigurableActivityType.
  std::string initFunction;
  std::string finFunction;
  std::string triggerType;
  bool resourceLoaded = false;  // The preload is done.

 private:
  std::vector<ConfigurableActivityResourceConfig> resources_;
  std::vector<ConfigurableActivityFunctionConfig> functions_;
};

}  // namespace tillora
