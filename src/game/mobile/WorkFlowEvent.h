// What a Workflow tells its listeners as it goes through its units.
#pragma once

#include <array>
#include <string>

#include "game/mobile/IWork.h"

namespace tillora {

class WorkFlowEvent final : public Event {
 public:
  static constexpr EventType QUEUE_START = "WorkEvent_Queue_Start";
  static constexpr EventType START = "WorkEvent_Start";
  static constexpr EventType COMPLETE = "WorkEvent_Complete";
  static constexpr EventType FAILED = "WorkEvent_Failed";
  static constexpr EventType QUEUE_FAILED = "WorkEvent_Queue_Failed";
  static constexpr EventType QUEUE_COMPLETE = "WorkEvent_Queue_COMPLETE";
  static constexpr std::array kAllTypes{QUEUE_START, START, COMPLETE, FAILED, QUEUE_FAILED, QUEUE_COMPLETE};

  explicit WorkFlowEvent(EventType type, bool bubbles = false) : Event(type, {}, bubbles) {}

  // The flow, or the object that it was told to speak for.
  Ref<EventDispatcher> source;
  // The position of the unit concerned, from 1; 0 at the start of the flow and the total at its end.
  int currentCount = 0;
  int totalCount = 0;
  // Failures so far, the one being reported included.
  int failedCount = 0;
  // Both empty in QUEUE_START and QUEUE_COMPLETE.
  Ref<IWork> work;
  std::string workDescribe;
};

}  // namespace tillora
