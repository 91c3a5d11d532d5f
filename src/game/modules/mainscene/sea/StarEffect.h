// A one-shot star sparkle around its origin. After its last frame it stops, takes its clip off and calls back; the
// caller removes it.
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureClip;

class StarEffect final : public gpu::Sprite {
 public:
  explicit StarEffect(Callback<> onComplete = {});
  void dispose() override;

 protected:
  void init() override;

 private:
  void finish();

  Callback<> onComplete_;
  Ref<TextureClip> clip_;
};

}  // namespace tillora
