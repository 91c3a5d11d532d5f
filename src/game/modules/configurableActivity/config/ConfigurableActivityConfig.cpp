/*
 * Reads an activity's XML element into plain vectors and looks entries up in them by id. The
 * constructors do all the reading, from the activity down to its resources and functions and each
 * function's actions. The vectors do not change afterwards, so the pointers that the lookups
 * return hold as long as the configuration object lives.
 */
#include "game/modules/configurableActivity/config/ConfigurableActivityConfig.h"

#include <algorithm>

namespace tillora {
namespace {

// Searches from the front, so of two entries with the same id the later one is never found.
template <class Entry>
const Entry* findById(const std::vector<Entry>& entries, std::string_view id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

ConfigurableActivityResourceConfig::ConfigurableActivityResourceConfig(const Xml& element)
    : name(element.attribute("name")),
      id(element.attribute("id")),
      asset_id(element.attribute("asset_id")),
      url(element.attribute("url")),
      type(element.attribute("type")),
      preload(element.attribute("preload") == "true") {}

ConfigurableActivityFunctionConfig::ConfigurableActivityFunctionConfig(const Xml& element)
    : id(element.attribute("id")), description(element.attribute("description")) {
  // The order in the file is kept, because jumps name their targets by position: the first Action
  // is number 1 for a jump and index 0 here.
  for (const Xml& action : element.children("Action")) actions_.push_back(action.attributes());
}

ConfigurableActivityConfig::ConfigurableActivityConfig(const Xml& element)
    : id(element.attribute("id")),
      name(element.attribute("name")),
      type(element.attribute("type")),
      initFunction(element.attribute("initFunction")),
      finFunction(element.attribute("finFunction")),
      triggerType(element.attribute("triggerType")) {
  for (const Xml& resource : element.child("Resources").children("Resource")) resources_.emplace_back(resource);
  for (const Xml& function : element.child("Functions").children("Function")) functions_.emplace_back(function);
}

const ConfigurableActivityFunctionConfig* ConfigurableActivityConfig::getFunctionById(
    std::string_view functionId) const {
  return findById(functions_, functionId);
}

const ConfigurableActivityResourceConfig* ConfigurableActivityConfig::getResourceConfigById(
    std::string_view resourceId) const {
  return findById(resources_, resourceId);
}

}  // namespace tillora
