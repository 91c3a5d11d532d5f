/*
 * Reads the activity section once, at construction, into a list that trigger lookups filter and
 * removals shorten. A structural gap ends the reading and sets the error flag, which has to be
 * tested before the list is used, as the list may then be partly filled.
 */
#include "game/modules/configurableActivity/ConfigurableActivityModel.h"

#include <algorithm>

#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Text.h"

namespace tillora {

ConfigurableActivityModel::ConfigurableActivityModel() { error_ = !read(Addon::xml().child("ConfigurableActivities")); }

bool ConfigurableActivityModel::read(const Xml& section) {
  if (!section) return false;
  for (const Xml& activity : section.children("Activity")) {
    const std::string window = activity.attribute("vaildTime");
    // Tested before the child elements, so an activity outside its window is skipped even when it
    // lacks them, and is no error.
    if (activity.hasAttribute("vaildTime") && !TimeUtils::checkVaild(window)) {
      Debugger::log("[ 活动-" + activity.attribute("name") + " ] - 无效", "有效期" + window, LogType::SYSTEM);
      continue;
    }
    if (!activity.child("Resources") || !activity.child("Functions")) return false;
    activities_.push_back(make<ConfigurableActivityConfig>(activity));
  }
  pk_ = section.attribute("pk");
  return true;
}

std::vector<Ref<ConfigurableActivityConfig>> ConfigurableActivityModel::getActivitiesByType(
    std::string_view trigger) const {
  auto found = activities_;
  std::erase_if(found, [&](const auto& activity) { return !contains(activity->triggerType, trigger); });
  return found;
}

void ConfigurableActivityModel::removeActivity(std::string_view id) {
  const auto found = std::ranges::find_if(activities_, [&](const auto& activity) { return activity->id == id; });
  if (found != activities_.end()) activities_.erase(found);
}

}  // namespace tillora
