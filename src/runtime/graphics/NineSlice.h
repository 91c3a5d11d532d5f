// Stretches the middle of a picture and keeps its borders. For the runtime's own use.
#pragma once

#include <array>

#include "runtime/graphics/Painter.h"

namespace tillora {

class NineSlice {
 public:
  // Takes `whole`, whose middle is `grid`, to `target`. Borders are multiplied by `borderScale`, or by less where
  // they would not fit.
  NineSlice(const Rect& whole, const Rect& grid, const Rect& target, Point borderScale);

  // Draws the `source` pixels, which before stretching cover `area`.
  void paint(Painter& painter, const PaintState& state, Surface& surface, const Rect& source, const Rect& area,
             uint32_t tint = 0xffffff) const;

 private:
  struct Axis {
    Axis(double start, double end, double gridStart, double gridEnd, double toStart, double toEnd, double borderScale);
    double map(int band, double position) const;

    std::array<double, 4> from, to;
  };

  Axis x_, y_;
};

}  // namespace tillora
