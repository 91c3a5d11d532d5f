// Events and the objects that raise them.
//
//   model->addEventListener("FarmLandChanged", this, &FarmView::onLandChanged);
//   dispatch("FarmLandChanged", land);
//
// A handler takes the event (as Event& or as the subclass that is raised) or nothing. A listener holds its owner
// weakly and goes away with it. The same owner and method count once; a lambda counts each time it is added.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace tillora {

class EventDispatcher;
using EventType = std::string_view;

// A plain value that lives for one dispatch.
class Event {
 public:
  static constexpr EventType ADDED = "added";
  static constexpr EventType ADDED_TO_STAGE = "addedToStage";
  static constexpr EventType CHANGE = "change";
  static constexpr EventType CLOSE = "close";
  static constexpr EventType COMPLETE = "complete";
  static constexpr EventType ENTER_FRAME = "enterFrame";
  static constexpr EventType ERROR = "error";
  static constexpr EventType REMOVED = "removed";
  static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";

  explicit Event(EventType type, Value data = {}, bool bubbles = false);
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  virtual ~Event();

  // Who raised it, and whose listeners are hearing it now.
  Ref<EventDispatcher> target() const { return target_; }
  Ref<EventDispatcher> currentTarget() const { return currentTarget_; }

  // No further object hears it; with the second, no further listener of this object either.
  void stopPropagation() { stopped_ = true; }
  void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
  bool isPropagationStopped() const { return stopped_; }
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

  std::string type;
  Value data;
  bool bubbles;

 private:
  friend class EventDispatcher;

  Ref<EventDispatcher> target_;
  Ref<EventDispatcher> currentTarget_;
  bool stopped_ = false;
  bool stoppedAtOnce_ = false;
  bool defaultPrevented_ = false;
};

// What tells one handler of an owner from another: the bytes of a method pointer, or any address. Zero means none.
using HandlerId = std::array<uintptr_t, 2>;

template <class Handler>
HandlerId handlerId([[maybe_unused]] const Handler& handler) {
  HandlerId id{};
  if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
    static_assert(sizeof handler <= sizeof id);
    std::memcpy(id.data(), &handler, sizeof handler);
  }
  return id;
}

class EventDispatcher : public Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  // Listeners of a higher priority hear first, equals in the order they were added.
  template <class Owner, class Handler>
  void addEventListener(EventType type, Owner* owner, Handler handler, int priority = 0) {
    auto call = [owner, handler](Event& event) mutable { invokeHandler(owner, handler, AnyEvent{event}); };
    addListener(type, owner, handlerId(handler), std::move(call), priority);
  }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void removeEventListener(EventType type, Owner* owner, Method method) {
    removeListener(type, owner, handlerId(method));
  }
  // Removes an owner's listeners, lambdas included: those of one type, or all.
  void removeEventListeners(EventType type, const Object* owner);
  void removeEventListeners(const Object* owner);
  // Removes everyone's listeners: those of one type, or all.
  void removeAllEventListeners(EventType type = {});
  bool hasEventListener(EventType type) const;

  // The untyped forms of adding and removing.
  void addListener(EventType type, const Object* owner, HandlerId id, Callback<Event&> call, int priority = 0);
  void removeListener(EventType type, const Object* owner, HandlerId id);

  // Calls the listeners that there are at this moment, each under guarded(), then bubbles if the event does.
  // Answers false when one of them prevented the default. An event that is being heard can be raised again elsewhere.
  bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
  void dispatch(EventType type, Value data = {}, bool bubbles = false);

 protected:
  // Where events bubble to. The whole path is fixed before the first listener runs.
  virtual EventDispatcher* eventParent() const { return nullptr; }
  virtual void onListenerAdded(EventType) {}

 private:
  // Converts to whichever event class the handler asks for; throws when the event is of another.
  struct AnyEvent {
    template <class E>
    requires std::is_base_of_v<Event, E>
    operator E&() const { return dynamic_cast<E&>(event); }
    Event& event;
  };
  struct Listener;

  void callListeners(Event& event);
  template <class Predicate>
  void removeListenersIf(Predicate predicate);

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace tillora
