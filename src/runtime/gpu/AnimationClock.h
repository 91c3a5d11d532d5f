// Calls its objects at every frame while the GPU tree runs. It holds them weakly.
#pragma once

#include "runtime/core/Event.h"

namespace tillora::gpu {

class AnimationClock final : public EventDispatcher {
 public:
  // T has `void advanceTime(double seconds)`. Adding an object twice counts once.
  template <class T>
  void add(T* object) {
    addListener(kTick, object, kHandler, [object](Event& tick) { object->advanceTime(tick.data.toNumber()); });
  }
  void remove(const Object* object) { removeEventListeners(kTick, object); }

 private:
  static constexpr EventType kTick = "tick";
  static constexpr HandlerId kHandler = {1, 0};

  void init() override;
};

AnimationClock& animationClock();

}  // namespace tillora::gpu
