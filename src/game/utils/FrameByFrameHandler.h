// Spreads costly work over frames: a queue of calls, of which one runs at each frame.
//
//   FrameByFrameHandler::addHandler(this, &Pond::buildFish, fish);
#pragma once

#include <functional>

#include "runtime/core/Event.h"
#include "runtime/core/Loop.h"

namespace tillora {

class FrameByFrameHandler {
 public:
  // The owner lives until the call has run. `handler` is a method of it or a lambda.
  template <class Owner, class Handler, class... Params>
  static void addHandler(Owner* owner, Handler handler, Params... params) {
    enqueue(owner, handlerId(handler), [call = strong(owner, handler), params...]() mutable { call(params...); });
  }
  // Drops every queued call of that method of that owner.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  static void removeHandler(Owner* owner, Method method) { dequeue(owner, handlerId(method)); }
  // The untyped forms of the two.
  static void enqueue(const Object* owner, HandlerId id, Callback<> call);
  static void dequeue(const Object* owner, HandlerId id);
  // True until the frame after the last call.
  static bool isRunning();

  // Plain listeners for every frame.
  template <class Owner, class Handler>
  static void addEnterFrameHandler(Owner* owner, Handler handler, int priority = 0) {
    loop().addEventListener(Event::ENTER_FRAME, owner, handler, priority);
  }
  template <class Owner, class Method>
  static void removeEnterFrameHandler(Owner* owner, Method method) {
    loop().removeEventListener(Event::ENTER_FRAME, owner, method);
  }
};

}  // namespace tillora
