// What scripts hang on the game's objects: properties that no class has, listeners and timers. It is kept beside the
// objects, lasts no longer than they do, and can be let go of all at once.
#pragma once

#include <string_view>

#include "runtime/core/Event.h"

namespace tillora::reflect {

// The map of an object's added properties; undefined while it has none, unless `create`.
Value addedProperties(const Ref<Object>& object, bool create = false);

// `handler` is a callable, and gets the event. The same one counts once for a source and type.
void listen(EventDispatcher& source, EventType type, const Value& handler, int priority = 0);
void stopListening(EventDispatcher& source, EventType type, const Value& handler);

// The owner of the timers that scripts make.
const Object* timerOwner();

// For whatever else a script has started that would not end by itself.
void whenReleased(Callback<> stop);

// Drops all added properties and listeners, and stops the timers and the rest.
void releaseAttachments();

}  // namespace tillora::reflect
