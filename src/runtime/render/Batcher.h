// The painter for the screen. It gathers quads and draws them in one call until the texture, the colour matrix or the
// blending has to change. It needs a current OpenGL ES 3 context for as long as it lives.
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

  void useMode(unsigned texture, bool blend, const ColorMatrixFilter* colors, const Rect* scissor);
  void flush();

  TextureStore textures_;
  Surface white_{2, 2, 0xffffffff};
  unsigned plainProgram_ = 0;
  unsigned colorProgram_ = 0;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
  size_t vertexCount_ = 0;
  Mode mode_;
  Rect target_;
  RenderStats stats_;
};

}  // namespace tillora
