// A sprite that tells a short, still tap from a drag and from a long press, so that scrolling the farm with a finger
// that starts on it does not count as tapping it.
#pragma once

#include <optional>

#include "runtime/gpu/Sprite.h"

namespace tillora {

// Always of type CLICK. Its data is CLICK for a tap and TOUCH_LONG for a long press, which repeats at every frame.
class EffectiveClickEvent final : public Event {
 public:
  static constexpr EventType CLICK = "EffectiveClickEvent_Click";
  static constexpr EventType TOUCH_LONG = "EffectiveClickEvent_TouchLong";

  explicit EffectiveClickEvent(EventType type, bool bubbles = false, Value data = {})
      : Event(type, std::move(data), bubbles) {}

  bool isTap() const { return data == Value(CLICK); }
  bool isLongPress() const { return data == Value(TOUCH_LONG); }
};

class EffectiveClickRender : public gpu::Sprite {
 public:
  EffectiveClickRender();

 protected:
  // Reports a tap.
  virtual void touchMeBaby(const TouchEvent& touch);
  virtual void touchRendererHandler(EventType kind = EffectiveClickEvent::CLICK);
  // Runs at every frame while a finger is down.
  virtual void loopHandler(Event& event);

 private:
  struct Press {
    double time;
    Point position;
  };

  void trackTouch(TouchEvent& touch);

  std::optional<Press> press_;
};

}  // namespace tillora
