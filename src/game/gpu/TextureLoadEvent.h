// The texture loader announces every texture twice: PRE_COMPLETE, which a listener may veto, and COMPLETE.
#pragma once

#include "game/gpu/TextureBase.h"
#include "runtime/core/Event.h"

namespace tillora {

class TextureLoadEvent final : public Event {
 public:
  static constexpr EventType PRE_COMPLETE = "TextureLoadEvent_Pre_Complete";
  static constexpr EventType COMPLETE = "TextureLoadEvent_Complete";

  TextureLoadEvent(EventType type, Ref<TextureBase> texture) : Event(type), texture(std::move(texture)) {}

  // The veto: disposes the texture and empties `texture`. It does nothing to a COMPLETE event.
  void preventDefault() {
    if (type != PRE_COMPLETE || !texture) return;
    std::exchange(texture, nullptr)->dispose();
    Event::preventDefault();
  }

  Ref<TextureBase> texture;
};

}  // namespace tillora
