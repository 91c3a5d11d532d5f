// The hit effect on a fish that an explosion damages. It plays once and then removes its animation; the holder stays
// until the fish that carries it is disposed.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureClip;

class HurtSpark final : public gpu::Sprite {
 public:
  explicit HurtSpark(int id);
  bool playing() const { return static_cast<bool>(clip_); }
  void dispose() override;

 protected:
  void init() override;

 private:
  void onLastFrame();

  int id_;
  Ref<TextureClip> clip_;
};

}  // namespace tillora
