/*
 * Lends a live event to a handler through a handle that does not own it, then leaves an owned copy
 * behind, so that a kept handle can outlive the event.
 */
#include "runtime/reflect/EventHandle.h"

#include "runtime/reflect/Registry.h"

namespace tillora::reflect {

void EventHandle::lend(Event& event, const Value& handler) {
  struct Loan {
    // Runs as well when the handler throws.
    ~Loan() {
      const auto& classes = classesOf(handle);
      const auto copy = classes.front()->type.copyEvent;
      handle->event_ = copy ? copy(*handle->event_) : std::make_shared<Event>(*handle->event_);
    }
    Ref<EventHandle> handle;
  };
  const Loan loan{make<EventHandle>(std::shared_ptr<Event>(std::shared_ptr<Event>(), &event))};
  handler.call({loan.handle});
}

Event* EventHandle::eventOf(const Value& value) {
  const auto handle = value.as<EventHandle>();
  return handle ? handle->event_.get() : nullptr;
}

}  // namespace tillora::reflect
