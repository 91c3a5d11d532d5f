// Where surfaces live on the GPU. Small ones share pages, so that labels, icons and crops draw in one batch.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/graphics/Surface.h"

namespace tillora {

struct TextureSlot : Surface::Upload {
  unsigned texture = 0;
  int x = 0;  // Where the surface begins in the texture.
  int y = 0;
  float texelWidth = 0;
  float texelHeight = 0;
  bool opaque = false;
};

class TextureStore {
 public:
  // Sends the surface's pixels to the GPU. It changes which texture is bound.
  void upload(Surface& surface);

 private:
  class Page;
  struct SharedSlot;

  std::unique_ptr<TextureSlot> uploadShared(const Surface& surface);

  std::vector<std::weak_ptr<Page>> pages_;
};

}  // namespace tillora
