// An image that counts as a user of its texture. Disposing it makes the texture loader free that texture at once, for
// every image that shares it; textures that the loader does not list, such as atlas regions, are left alone.
#pragma once

#include "game/gpu/SingleTexture.h"
#include "runtime/gpu/Image.h"

namespace tillora {

class GlintImage : public gpu::Image {
 public:
  // The texture must be uploaded. The image takes its name.
  explicit GlintImage(Ref<SingleTexture> texture);

  void dispose() override;

  // Whoever swaps the GPU texture by hand replaces this too.
  Ref<SingleTexture> singTexture;
};

}  // namespace tillora
