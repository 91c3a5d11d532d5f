// Where surfaces live on the GPU. Small ones share pages, so that labels, icons and crops draw in one batch.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "runtime/graphics/Surface.h"

namespace tillora {

class TextureStore;

struct TextureSlot : Surface::Upload {
  ~TextureSlot() override;

  unsigned texture = 0;
  int x = 0;  // Where the surface begins in the texture.
  int y = 0;
  float texelWidth = 0;
  float texelHeight = 0;
  bool opaque = false;
  // The last frame that painted its surface, on screen or beside it.
  uint64_t usedInFrame = 0;
  // Set when the surface can decode its file again: the store then lets it go after a while unused.
  Surface* owner = nullptr;
  TextureStore* store = nullptr;
};

class TextureStore {
 public:
  // Sends the surface's pixels to the GPU in frame `frame`. It changes which texture is bound.
  void upload(Surface& surface, uint64_t frame);
  // Once frame `frame` is drawn. What a surface that can decode its file again has on the GPU goes when no
  // frame has painted it for a while; it is decoded again when it is next drawn.
  void endFrame(uint64_t frame);

  // The pages that grew in the last upload, each into a taller texture that holds what the old one did and takes its
  // place at once: a texel's v there is its v in `from` times `ratio`.
  struct Growth {
    unsigned from, to;
    float ratio;
  };
  std::vector<Growth> takeGrowths() { return std::exchange(growths_, {}); }

  static constexpr uint64_t kIdleFrames = 600;  // Ten seconds at sixty frames a second.
  // While what could go holds more than this, what no frame has painted for a second goes at once, least recently
  // painted first, until it holds less.
  static constexpr size_t kMostIdleBytes = 24u << 20;
  static constexpr uint64_t kBriefIdleFrames = 60;

 private:
  class Page;
  struct SharedSlot;

  std::unique_ptr<TextureSlot> uploadShared(const Surface& surface);

  std::vector<std::weak_ptr<Page>> pages_;
  std::set<TextureSlot*> releasable_;
  std::vector<Growth> growths_;
  friend struct TextureSlot;
};

}  // namespace tillora
