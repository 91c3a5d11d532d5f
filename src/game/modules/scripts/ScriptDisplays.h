// The display classes that scripts make their own views of. They add nothing to their base classes.
#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/gpu/FrameClip.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class NativeSprite final : public Sprite {};

class NativeReelClip final : public MovieClip {};

class GlintSprite final : public gpu::Sprite {};

class GlintReelClip final : public gpu::FrameClip {
 public:
  using FrameClip::FrameClip;
};

}  // namespace tillora
