// An event as a Value. While the event is being heard the handle stands for that very event, so that it can be stopped;
// whoever keeps the handle longer is left with a copy.
#pragma once

#include <memory>

#include "runtime/core/Event.h"

namespace tillora::reflect {

class EventHandle final : public Object {
 public:
  explicit EventHandle(std::shared_ptr<Event> event) : event_(std::move(event)) {}

  // Calls `handler` with a handle of the event.
  static void lend(Event& event, const Value& handler);
  // The event that the value stands for, or nullptr.
  static Event* eventOf(const Value& value);

 private:
  std::shared_ptr<Event> event_;
};

}  // namespace tillora::reflect
