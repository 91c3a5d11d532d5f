// What a native view tells its owner. With CHILD_CLICK the data is a map with the chosen button's "name".
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class ViewEvent final : public Event {
 public:
  static constexpr EventType CHILD_CLICK = "childClick";
  static constexpr EventType CHILD_OUT = "childOut";
  static constexpr EventType CHILD_OVER = "childOver";
  static constexpr EventType ERROR_LOAD = "errorLoad";
  static constexpr EventType LINK_CLICK = "linkClick";
  static constexpr EventType PROGRESS_LOAD = "progressLoad";
  static constexpr EventType RECLAIM_CLICK = "reclaimClick";
  static constexpr EventType TASK_START = "taskStart";

  using Event::Event;

  bool changeLockStatus = false;
  bool lockStatus = false;
};

}  // namespace tillora
