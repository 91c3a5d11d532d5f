/*
 * Computes every cell position once, in the constructor, by adding whole row steps and column
 * steps to the first corner; lookups then only read the table.
 */
#include "game/mobile/PointsArea.h"

namespace tillora {
namespace {

// `count` points have count - 1 gaps: four points from x = 0 to x = 90 are 30 apart.
Point step(Point first, Point last, int count) {
  return {(last.x - first.x) / (count - 1), (last.y - first.y) / (count - 1)};
}

}  // namespace

PointsArea::PointsArea(Point areaStart, Point lastRowStart, Point lastColumnStart, int rows, int cols)
    : Area(cols, rows) {
  // Checked before step() is called, which would divide by zero for a count of 1.
  if (rows < 2 || cols < 2) throw std::invalid_argument("PointsArea的行数和宽数都需都大于2");
  const Point rowStep = step(areaStart, lastRowStart, rows);
  const Point columnStep = step(areaStart, lastColumnStart, cols);
  positions_.resize(rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) positions_[r].push_back(areaStart + rowStep * r + columnStep * c);
  }
}

}  // namespace tillora
