// A skewed grid of positions, spanned by three of its corners. The farm lays its plots out with one.
#pragma once

#include <vector>

#include "game/mobile/Area.h"

namespace tillora {

class PointsArea final : public Area {
 public:
  // The positions of the cells (0, 0), (rows - 1, 0) and (0, cols - 1). Throws std::invalid_argument for fewer than
  // two rows or columns.
  PointsArea(Point areaStart, Point lastRowStart, Point lastColumnStart, int rows, int cols);

  // Throws std::out_of_range outside the grid.
  Point getLandPosition(int r, int c) const { return positions_.at(r).at(c); }

 private:
  std::vector<std::vector<Point>> positions_;
};

}  // namespace tillora
