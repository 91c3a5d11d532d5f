// Keeps vector drawing as pixels, at the scale at which it is seen, until it changes. For the runtime's own use.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/graphics/Canvas.h"

namespace tillora {

class RasterCache {
 public:
  void invalidate() { surface_ = nullptr; }

  // `render` draws, in the owner's space and within `bounds`, only when the pixels are missing or out of scale.
  // The glows and shadows among `filters` become part of the pixels.
  void paint(Painter& painter, const PaintState& state, const Rect& bounds, const Filters& filters,
             std::string_view caption, const std::function<void(cairo_t*)>& render);

 private:
  std::shared_ptr<Surface> surface_;
  Rect area_;
  double scale_ = 0;
  double lastSeenScale_ = 0;
  double lastSeenTime_ = 0;
};

}  // namespace tillora
