// Drawing into a Surface on the processor. For the runtime's own use.
#pragma once

#include <memory>

#include "runtime/graphics/Painter.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace tillora {

// Lets Cairo read a surface's pixels in place.
std::shared_ptr<cairo_surface_t> cairoView(const Surface& surface);
// The top byte of `color` is ignored; `alpha` alone sets the opacity.
void setSourceColor(cairo_t* cairo, uint32_t color, double alpha = 1);

// Keeps one Cairo context for its whole life and refers to the target without owning it, so the
// target must outlive the canvas.
class Canvas final : public Painter {
 public:
  // With `smooth` false, pictures are drawn unsmoothed whatever drawSurface() is asked for.
  explicit Canvas(Surface& target, bool smooth = true);
  // Two copies would destroy the same context twice.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() override;

  cairo_t* cairo() const { return cairo_; }

  void drawSurface(const PaintState& state, Surface& surface, const Rect& source, const Rect& destination,
                   uint32_t tint = 0xffffff, bool smooth = true) override;
  void fillRect(const PaintState& state, const Rect& rect, uint32_t color) override;
  void drawWithHalo(const PaintState& state, const Rect& bounds, const Filters& filters,
                    const std::function<void(Painter&, const PaintState&)>& content) override;
  bool isScreen() const override { return false; }

 private:
  // After true, exactly one finish() must follow, or the clip and matrix stay on for later
  // drawing.
  bool begin(const PaintState& state, const Rect& area);
  void finish(const PaintState& state);

  Surface& target_;
  cairo_t* cairo_;
  bool smooth_;
};

}  // namespace tillora
