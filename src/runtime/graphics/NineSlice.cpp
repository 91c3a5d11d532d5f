/*
 * Cuts a picture into three bands along each axis and draws up to nine pieces, scaling the outer
 * bands by the border scale and letting the middle fill the rest. The constructor fixes the band
 * edges before and after stretching, one axis at a time. paint then maps each piece through both
 * axes.
 */
#include "runtime/graphics/NineSlice.h"

namespace tillora {

NineSlice::Axis::Axis(double start, double end, double gridStart, double gridEnd, double toStart, double toEnd,
                      double borderScale) {
  // The grid is first forced inside the picture and into order, so no band has a negative width.
  gridStart = std::min(std::max(gridStart, start), end);
  gridEnd = std::min(std::max(gridEnd, gridStart), end);
  const double borders = (gridStart - start) + (end - gridEnd);
  // Borders of 20 and 20 in a target 30 long get a scale of 30 / 40 = 0.75, which leaves the
  // middle no width.
  if (borders > 0) borderScale = std::min(borderScale, (toEnd - toStart) / borders);
  from = {start, gridStart, gridEnd, end};
  to = {toStart, toStart + (gridStart - start) * borderScale, toEnd - (end - gridEnd) * borderScale, toEnd};
}

// Divides by the width of the band, so paint calls it only for cells with a piece to draw.
double NineSlice::Axis::map(int band, double position) const {
  return std::lerp(to[band], to[band + 1], (position - from[band]) / (from[band + 1] - from[band]));
}

NineSlice::NineSlice(const Rect& whole, const Rect& grid, const Rect& target, Point borderScale)
    : x_(whole.x, whole.right(), grid.x, grid.right(), target.x, target.right(), borderScale.x),
      y_(whole.y, whole.bottom(), grid.y, grid.bottom(), target.y, target.bottom(), borderScale.y) {}

void NineSlice::paint(Painter& painter, const PaintState& state, Surface& surface, const Rect& source, const Rect& area,
                      uint32_t tint) const {
  // Takes a position within `area` to the source pixel that shows it; `area` must have a size.
  const Matrix toPixels = Matrix::translation(-area.x, -area.y)
                              .then(Matrix::scaling(source.width / area.width, source.height / area.height))
                              .then(Matrix::translation(source.x, source.y));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell(x_.from[column], y_.from[row], x_.from[column + 1] - x_.from[column],
                      y_.from[row + 1] - y_.from[row]);
      // `source` may hold only part of the picture, so each cell is cut down to what `area`
      // covers.
      const Rect piece = cell.intersection(area);
      if (piece.isEmpty()) continue;
      const Point start(x_.map(column, piece.x), y_.map(row, piece.y));
      const Point size = Point(x_.map(column, piece.right()), y_.map(row, piece.bottom())) - start;
      painter.drawSurface(state, surface, toPixels.apply(piece), Rect(start.x, start.y, size.x, size.y), tint);
    }
  }
}

}  // namespace tillora
