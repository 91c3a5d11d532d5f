/*
 * Keeps each dispatcher's listeners sorted by priority and delivers events to them, climbing
 * through eventParent when an event bubbles. dispatchEvent fixes the path, and callListeners
 * copies the matching listeners at each step, so a handler may add or remove listeners or raise
 * further events meanwhile. Listeners whose owner has gone are skipped and swept out by
 * removeListenersIf. The scratch lists use static stacks without a lock, so dispatches must not
 * run on several threads at once.
 */
#include "runtime/core/Event.h"

#include <algorithm>

#include "runtime/core/Diagnostics.h"

namespace tillora {
namespace {

// A list for the length of one dispatch. All of them share one stack, so that frame events allocate nothing.
template <class T>
class ScratchList {
 public:
  // Holds indices, since the vector may reallocate. A list must be filled before another opens
  // above it, because push assumes that its item lands at end_.
  ScratchList() : begin_(stack().size()), end_(begin_) {}
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  ~ScratchList() {
    while (stack().size() > begin_) {
      // Moved out before the pop, so that the item dies after pop_back has finished. Dropping a
      // last reference can run a destructor that dispatches and uses this same stack.
      const T last = std::move(stack().back());
      stack().pop_back();
    }
  }

  void push(T item) {
    stack().push_back(std::move(item));
    ++end_;
  }
  size_t size() const { return end_ - begin_; }
  // By value: a nested dispatch may move the stack.
  T operator[](size_t index) const { return stack()[begin_ + index]; }

 private:
  static std::vector<T>& stack() {
    static std::vector<T> items;
    return items;
  }

  size_t begin_;
  size_t end_;
};

}  // namespace

struct EventDispatcher::Listener {
  std::string type;
  const Object* ownerAddress;  // Null for a listener without an owner, which stays until it is removed.
  Weak<const Object> owner;
  HandlerId id;
  Callback<Event&> call;
  int priority;

  // The address is only compared; the weak reference tells whether the owner still exists.
  bool alive() const { return !ownerAddress || owner; }
  bool is(EventType otherType, const Object* otherOwner, HandlerId otherId) const {
    // A zero id matches nothing, so lambdas are never taken for duplicates and removeListener
    // cannot remove them.
    return ownerAddress == otherOwner && id == otherId && id != HandlerId{} && type == otherType;
  }
};

Event::Event(EventType type, Value data, bool bubbles) : type(type), data(std::move(data)), bubbles(bubbles) {}
Event::~Event() = default;

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

// Listeners whose owners have gone are swept out on the way.
template <class Predicate>
void EventDispatcher::removeListenersIf(Predicate predicate) {
  std::erase_if(listeners_, [&](const auto& listener) { return !listener->alive() || predicate(*listener); });
}

void EventDispatcher::addListener(EventType type, const Object* owner, HandlerId id, Callback<Event&> call,
                                  int priority) {
  // Sweeping before each growth keeps the list from filling with the dead.
  if (listeners_.size() == listeners_.capacity()) removeListenersIf([](const Listener&) { return false; });
  // The check for life matters because a new object can get the address of one that has gone,
  // whose listener must not block the new one.
  const auto isSame = [&](const auto& listener) { return listener->is(type, owner, id) && listener->alive(); };
  if (std::ranges::any_of(listeners_, isSame)) return;

  // The list runs from high to low, and upper_bound goes behind equals: into 5, 0, 0 a new 3 goes
  // second and a new 0 last.
  const auto place = std::ranges::upper_bound(listeners_, priority, std::greater(), &Listener::priority);
  listeners_.insert(
      place, std::make_shared<Listener>(Listener{std::string(type), owner, owner, id, std::move(call), priority}));
  onListenerAdded(type);
}

void EventDispatcher::removeListener(EventType type, const Object* owner, HandlerId id) {
  removeListenersIf([&](const Listener& listener) { return listener.is(type, owner, id); });
}

void EventDispatcher::removeEventListeners(EventType type, const Object* owner) {
  removeListenersIf([&](const Listener& listener) { return listener.ownerAddress == owner && listener.type == type; });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
  removeListenersIf([&](const Listener& listener) { return listener.ownerAddress == owner; });
}

void EventDispatcher::removeAllEventListeners(EventType type) {
  removeListenersIf([&](const Listener& listener) { return type.empty() || listener.type == type; });
}

bool EventDispatcher::hasEventListener(EventType type) const {
  return std::ranges::any_of(listeners_,
                             [&](const auto& listener) { return listener->type == type && listener->alive(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
  ScratchList<Ref<EventDispatcher>> path;
  // The path holds references, so a handler that lets go of a dispatcher cannot destroy it before
  // its turn.
  for (EventDispatcher* step = this; step; step = event.bubbles ? step->eventParent() : nullptr) path.push(step);

  // An event that is raised again while it is being heard must come back to its first hearers as it was.
  const Ref<EventDispatcher> outerTarget = std::exchange(event.target_, this);
  const Ref<EventDispatcher> outerCurrentTarget = event.currentTarget_;
  const bool outerStopped = std::exchange(event.stopped_, false);
  const bool outerStoppedAtOnce = std::exchange(event.stoppedAtOnce_, false);

  // stopped_ is looked at between objects only, so the current object's remaining listeners still
  // hear the event.
  for (size_t i = 0; i < path.size() && !event.stopped_; ++i) path[i]->callListeners(event);

  event.currentTarget_ = outerCurrentTarget;
  // A current target from before means this call came from inside another hearing of the event.
  // Otherwise target and stop flags stay, for the caller to read. defaultPrevented_ is not
  // restored, so preventing the default in an inner dispatch counts for the outer one.
  if (outerCurrentTarget) {
    event.target_ = outerTarget;
    event.stopped_ = outerStopped;
    event.stoppedAtOnce_ = outerStoppedAtOnce;
  }
  return !event.defaultPrevented_;
}

void EventDispatcher::dispatch(EventType type, Value data, bool bubbles) {
  // Builds no event when nobody could hear it. A bubbling one must go on regardless, since a
  // parent may have listeners.
  if (bubbles || !listeners_.empty()) dispatchEvent(Event(type, std::move(data), bubbles));
}

void EventDispatcher::callListeners(Event& event) {
  ScratchList<std::shared_ptr<Listener>> hearers;
  for (const auto& listener : listeners_) {
    if (listener->type == event.type) hearers.push(listener);
  }
  event.currentTarget_ = this;
  bool foundDead = false;
  for (size_t i = 0; i < hearers.size() && !event.stoppedAtOnce_; ++i) {
    // This copy keeps the listener, and the callback that is running, in existence even if the
    // handler removes it.
    const auto listener = hearers[i];
    // Asked just before the call, as an earlier handler in this loop may have released the owner.
    if (listener->alive()) {
      guarded(listener->type, [&] { listener->call(event); });
    } else {
      foundDead = true;
    }
  }
  if (foundDead) removeListenersIf([](const Listener&) { return false; });
}

}  // namespace tillora
