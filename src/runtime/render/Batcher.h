// The painter for the screen. It gathers a frame's quads into batches, each of one texture, colour matrix and blending,
// and draws each batch in one call. A quad joins an earlier batch if it overlaps nothing that was gathered since, so
// the picture is the same as in strict order. It needs a current OpenGL ES 3 context for as long as it lives.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/graphics/Painter.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/TextureStore.h"

namespace tillora {

class Batcher final : public Painter {
 public:
  Batcher();

  // Clears the framebuffer. Everything drawn until end() is in its pixels, from the top left.
  void begin(int width, int height);
  RenderStats end();

  void drawSurface(const PaintState& state, Surface& surface, const Rect& source, const Rect& destination,
                   uint32_t tint = 0xffffff, bool smooth = true) override;
  void fillRect(const PaintState& state, const Rect& rect, uint32_t color) override;
  void drawWithHalo(const PaintState& state, const Rect& bounds, const Filters& filters,
                    const std::function<void(Painter&, const PaintState&)>& content) override;
  bool isScreen() const override { return true; }

  // A picture whose pixels are not decoded yet is left out of the frame, and decoded on a worker for a later one;
  // with this set, it is decoded at once instead.
  bool waitsForPictures = false;

 private:
  struct Vertex {
    float x, y, u, v;
    std::array<uint8_t, 4> color;
  };
  // What all quads of a batch have in common.
  struct Mode {
    unsigned texture = 0;
    bool blend = true;
    std::optional<ColorMatrixFilter> colors;
    std::optional<Rect> scissor;
  };

  struct Batch {
    bool overlaps(const Rect& area) const;

    Mode mode;
    std::vector<Vertex> vertices;
    std::vector<Rect> quadBounds;
    bool tinted = false;  // Whether any quad's colour is other than opaque white.
  };

  const TextureSlot& slotOf(Surface& surface);
  Batch& batchFor(const Rect& area, unsigned texture, bool blend, const ColorMatrixFilter* colors, const Rect* scissor);
  void draw(const Batch& batch) const;

  TextureStore textures_;
  Surface white_{2, 2, 0xffffffff};
  unsigned untintedProgram_ = 0;
  unsigned plainProgram_ = 0;
  unsigned colorProgram_ = 0;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  // Those beyond the count are spares, which keep their memory for later frames.
  std::vector<Batch> batches_;
  size_t batchCount_ = 0;
  // What the gathered quads read stays on the GPU until they are drawn, even if its surface goes.
  std::vector<std::shared_ptr<Surface::Upload>> uploadsInUse_;
  Rect target_;
  uint64_t frame_ = 0;
};

}  // namespace tillora
