/*
 * Keeps one use count per cell in a single row-by-row vector, raised on handing out and lowered on
 * return.
 */
#include "game/mobile/Area.h"

namespace tillora {

Area::Area(int col, int row) : columns_(std::max(col, 0)), rows_(std::max(row, 0)), uses_(columns_ * rows_) {}

int Area::allocPlaceId(int row) {
  if (row < -1 || row >= rows_ || uses_.empty()) throw std::out_of_range("the area has no such row");
  const std::span<int> cells = row == -1 ? std::span(uses_) : std::span(uses_).subspan(row * columns_, columns_);
  int& leastUsed = *std::min_element(cells.begin(), cells.end());
  ++leastUsed;
  // The distance from the start of the whole grid is the id: with 3 columns, row 1 gives 3 to 5.
  return static_cast<int>(&leastUsed - uses_.data());
}

void Area::disposePlaceId(int placeId) { --uses_.at(placeId); }

}  // namespace tillora
