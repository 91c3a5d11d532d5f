// The entries of the HUD's activity menu. They are kept for the whole run, so that a HUD that is built again shows them
// again.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tillora {

struct ActivityEntry {
  Ref<DisplayObject> icon;  // A single image.
  std::string key;          // Unique; also where the local store remembers that the entry has been tapped.
  int weight = 0;           // The lightest comes first.
  // When that memory ends, in seconds since 1970; 0 for never. Below 0, the entry is not marked as new.
  int32_t vaildtime = 0;
  Callback<> clickFun;
};

class ActivityMenuModel {
 public:
  static ActivityMenuModel& instance();

  // Answers whether the key is new. If not, the entry replaces the earlier one in its place.
  bool addActivity(const ActivityEntry& entry);
  // In the order of adding.
  const std::vector<ActivityEntry>& getActivityList() const { return entries_; }
  // Also disposes the icons.
  void clearActivitys();

 private:
  std::vector<ActivityEntry> entries_;
};

}  // namespace tillora
