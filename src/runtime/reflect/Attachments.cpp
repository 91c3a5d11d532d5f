/*
 * Keeps one table for each run, from an object's address to the properties and listeners that
 * scripts have added to it. The table refers to objects weakly, so an entry does not keep its
 * object alive, and counts as absent once that has gone. A listener lasts as long as its
 * Subscription, so erasing that from the table is how listening ends. releaseAttachments() empties
 * the table and runs the registered stops.
 */
#include "runtime/reflect/Attachments.h"

#include <map>

#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"
#include "runtime/reflect/EventHandle.h"
#include "runtime/reflect/Reflection.h"

namespace tillora::reflect {
namespace {

// The owner of one listener, which goes with it.
struct Subscription final : Object {
  Subscription(EventType type, Value handler) : type(type), handler(std::move(handler)) {}
  void hear(Event& event) { EventHandle::lend(event, handler); }

  std::string type;
  Value handler;
};

struct Attached {
  Weak<Object> object;
  Value properties = Value::map();
  std::vector<Ref<Subscription>> subscriptions;
};

class Attachments final : public Object {
 public:
  // An address may be taken by a new object after the old one has died. Checking the weak
  // reference keeps the new one from inheriting the old one's entry.
  Attached* find(const Object* object) {
    const auto found = table_.find(object);
    return found != table_.end() && found->second.object ? &found->second : nullptr;
  }

  Attached& of(Object* object) {
    if (Attached* known = find(object)) return *known;
    // Sweeping when the table has about doubled keeps the cost per object low: if 10 entries
    // survive, the next sweep comes at 21.
    if (table_.size() >= sweepAt_) {
      std::erase_if(table_, [](const auto& entry) { return !entry.second.object; });
      sweepAt_ = 2 * table_.size() + 1;
    }
    // Overwrites any stale entry at this address. References to other entries stay valid, as a
    // std::map does not move them.
    return table_[object] = {object};
  }

  void whenCleared(Callback<> stop) { stops_.push_back(std::move(stop)); }
  void clear() {
    table_.clear();
    // The list is emptied before the calls, so a stop that registers another does not disturb the
    // walk, and the new one waits for the next clear().
    for (const Callback<>& stop : std::exchange(stops_, {})) stop();
  }

 private:
  std::map<const Object*, Attached> table_;
  std::vector<Callback<>> stops_;
  size_t sweepAt_ = 0;  // The size at which the entries of objects that have gone are dropped.
};

auto findSubscription(std::vector<Ref<Subscription>>& all, EventType type, const Value& handler) {
  return std::ranges::find_if(all, [&](const auto& one) { return one->type == type && one->handler == handler; });
}

}  // namespace

Value addedProperties(const Ref<Object>& object, bool create) {
  Attachments& all = perRun<Attachments>();
  const Attached* attached = create ? &all.of(object.get()) : all.find(object.get());
  return attached ? attached->properties : Value();
}

void listen(EventDispatcher& source, EventType type, const Value& handler, int priority) {
  if (!handler.isCallable()) throw Error("TypeError: a listener must be a function");
  auto& subscriptions = perRun<Attachments>().of(&source).subscriptions;
  if (const auto known = findSubscription(subscriptions, type, handler); known == subscriptions.end()) {
    subscriptions.push_back(make<Subscription>(type, handler));
  }
  // Added again even when it is known: the source may have dropped all its listeners meanwhile.
  source.addEventListener(type, findSubscription(subscriptions, type, handler)->get(), &Subscription::hear, priority);
}

void stopListening(EventDispatcher& source, EventType type, const Value& handler) {
  Attached* attached = perRun<Attachments>().find(&source);
  if (!attached) return;
  const auto found = findSubscription(attached->subscriptions, type, handler);
  // The source is not told directly: dropping the Subscription takes the listener with it.
  if (found != attached->subscriptions.end()) attached->subscriptions.erase(found);
}

// The table itself serves as the owner, which gives all script timers one identity by which
// releaseAttachments() can stop them together.
const Object* timerOwner() { return &perRun<Attachments>(); }

void whenReleased(Callback<> stop) { perRun<Attachments>().whenCleared(std::move(stop)); }

void releaseAttachments() {
  stopTimers(timerOwner());
  perRun<Attachments>().clear();
}

}  // namespace tillora::reflect
