/*
 * Answers questions about a pointer event's target and bears with having none: the name is then
 * empty, and isOn() is false.
 */
#include "runtime/display/InputEvents.h"

#include "runtime/display/DisplayObject.h"

namespace tillora {

Ref<DisplayObject> PointerEvent::targetObject() const { return target().as<DisplayObject>(); }

std::string PointerEvent::targetName() const {
  const auto object = targetObject();
  return object ? object->name() : "";
}

bool PointerEvent::isOn(const Ref<DisplayObject>& object) const {
  const auto touched = targetObject();
  return touched && object && touched->isWithin(object.get());
}

Point PointerEvent::positionIn(const DisplayObject& space) const { return space.globalToLocal(position); }

}  // namespace tillora
