// Callbacks that belong to an object. Wherever the runtime takes an owner and a handler, the handler is a method of
// the owner or a lambda, and may leave out all the arguments.
//
//   app.loadResource(url, strong(this, &Portrait::onLoaded));
//   dialog->onClose = weak(this, [this] { refresh(); });
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/core/Object.h"

namespace tillora {

template <class... Args>
using Callback = std::function<void(Args...)>;

template <class Owner, class Handler, class... Args>
void invokeHandler([[maybe_unused]] Owner* owner, Handler& handler, [[maybe_unused]] Args&&... args) {
  if constexpr (!std::is_member_function_pointer_v<std::remove_const_t<Handler>>) {
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      handler(std::forward<Args>(args)...);
    } else {
      handler();
    }
  } else if constexpr (std::is_invocable_v<Handler&, Owner*, Args...>) {
    (owner->*handler)(std::forward<Args>(args)...);
  } else {
    (owner->*handler)();
  }
}

// For a pending operation: the owner lives until the callback is dropped. Never store one in the owner or its children.
template <class Owner, class Handler>
auto strong(Owner* owner, Handler handler) {
  return [owner = Ref<Owner>(owner), handler = std::move(handler)](auto&&... args) mutable -> void {
    invokeHandler(owner.get(), handler, std::forward<decltype(args)>(args)...);
  };
}

// For a stored callback: does nothing once the owner has gone.
template <class Owner, class Handler>
auto weak(Owner* owner, Handler handler) {
  return [owner = Weak<Owner>(owner), handler = std::move(handler)](auto&&... args) mutable -> void {
    if (Owner* alive = owner.get()) invokeHandler(alive, handler, std::forward<decltype(args)>(args)...);
  };
}

// Calls an optional callback. It works on a copy, so the callback may clear or replace the variable it came from.
template <class... Params, class... Args>
void notify(Callback<Params...> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace tillora
