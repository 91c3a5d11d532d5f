// What display objects draw with. One painter fills the screen through OpenGL, another fills a bitmap.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/core/Geometry.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class Surface;

enum class BlendMode : uint8_t { Inherit, Normal, None, Add };

struct PaintState {
  Matrix matrix;
  float alpha = 1;
  BlendMode blend = BlendMode::Normal;
  const ColorMatrixFilter* colors = nullptr;
  std::optional<Rect> clip;  // In pixels of the target.
};

class Painter {
 public:
  virtual ~Painter() = default;

  // Stretches the `source` pixels over `destination`, multiplied by `tint` (0xRRGGBB).
  virtual void drawSurface(const PaintState& state, Surface& surface, const Rect& source, const Rect& destination,
                           uint32_t tint = 0xffffff, bool smooth = true) = 0;
  virtual void fillRect(const PaintState& state, const Rect& rect, uint32_t color) = 0;
  // Draws `content`, which lies within `bounds`, with the glows and shadows among `filters`.
  virtual void drawWithHalo(const PaintState& state, const Rect& bounds, const Filters& filters,
                            const std::function<void(Painter&, const PaintState&)>& content) = 0;
  // On screen a picture may be reused at a slightly wrong scale for a moment; in a bitmap it may not.
  virtual bool isScreen() const = 0;
};

}  // namespace tillora
