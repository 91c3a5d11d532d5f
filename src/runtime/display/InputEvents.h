// What a finger does. The native tree hears MouseEvents; the GPU tree hears TouchEvents of a touch whose MOUSE_DOWN
// reached the stage. Both bubble. Hovering is not a touch.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class DisplayObject;

class PointerEvent : public Event {
 public:
  PointerEvent(EventType type, Point position) : Event(type, {}, true), position(position) {}

  // The object under the finger, and its name.
  Ref<DisplayObject> targetObject() const;
  std::string targetName() const;
  // Whether the target is `object` or lies inside it; false for an empty Ref.
  bool isOn(const Ref<DisplayObject>& object) const;
  Point positionIn(const DisplayObject& space) const;

  Point position;  // On the stage.
};

class MouseEvent final : public PointerEvent {
 public:
  // A tap is OVER, DOWN, UP, CLICK, OUT. The click needs the same target at both ends.
  static constexpr EventType CLICK = "click";
  static constexpr EventType MOUSE_DOWN = "mouseDown";
  static constexpr EventType MOUSE_MOVE = "mouseMove";
  static constexpr EventType MOUSE_OUT = "mouseOut";
  static constexpr EventType MOUSE_OVER = "mouseOver";
  static constexpr EventType MOUSE_UP = "mouseUp";

  using PointerEvent::PointerEvent;
};

enum class TouchPhase { Began, Moved, Ended };

// All phases of a touch go to the object on which it began, wherever the finger has gone since.
class TouchEvent final : public PointerEvent {
 public:
  static constexpr EventType TOUCH = "touch";

  TouchEvent(TouchPhase phase, Point position, Point previous, Point start)
      : PointerEvent(TOUCH, position), phase(phase), previous(previous), start(start) {}

  bool began() const { return phase == TouchPhase::Began; }
  bool moved() const { return phase == TouchPhase::Moved; }
  bool ended() const { return phase == TouchPhase::Ended; }
  bool beganOn(const Ref<DisplayObject>& object) const { return began() && isOn(object); }
  bool endedOn(const Ref<DisplayObject>& object) const { return ended() && isOn(object); }

  TouchPhase phase;
  Point previous;
  Point start;
};

// A pinch, raised on the stage.
class ZoomEvent final : public PointerEvent {
 public:
  static constexpr EventType ZOOM = "gestureZoom";

  ZoomEvent(TouchPhase phase, Point position, double scale)
      : PointerEvent(ZOOM, position), phase(phase), scale(scale) {}

  TouchPhase phase;
  double scale;  // Since the last event.
};

}  // namespace tillora
