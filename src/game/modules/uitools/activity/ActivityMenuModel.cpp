/*
 * Holds the activity entries in order of adding, one per key, and disposes their icons when
 * cleared.
 */
#include "game/modules/uitools/activity/ActivityMenuModel.h"

#include "runtime/core/Run.h"

namespace tillora {

ActivityMenuModel& ActivityMenuModel::instance() { return perRun<ActivityMenuModel>(); }

bool ActivityMenuModel::addActivity(const ActivityEntry& entry) {
  if (const auto known = std::ranges::find(entries_, entry.key, &ActivityEntry::key); known != entries_.end()) {
    *known = entry;
    return false;
  }
  entries_.push_back(entry);
  return true;
}

void ActivityMenuModel::clearActivitys() {
  // The list is emptied before the loop, so whatever runs during disposal already finds no
  // entries.
  for (const ActivityEntry& entry : std::exchange(entries_, {})) {
    entry.icon->removeFromParent();
    entry.icon->dispose();
  }
}

}  // namespace tillora
