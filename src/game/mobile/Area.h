// A grid of cells that counts how often each has been handed out, so that things can be spread over the least used.
// A cell's id is row × columns + column.
#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"

namespace tillora {

class IArea {
 public:
  virtual ~IArea() = default;
  virtual std::optional<Point> checkHitTest(double x, double y) const = 0;
  virtual std::optional<Point> getPostionsAt(int index) const = 0;
};

class IPlaceArea : public IArea {
 public:
  // Hands out the first least-used cell of a row, or of the whole grid for -1.
  virtual int allocPlaceId(int row = -1) = 0;
  virtual void disposePlaceId(int placeId) = 0;
};

class Area : public IPlaceArea {
 public:
  Area(int col, int row);

  // A bare grid has no geometry.
  std::optional<Point> checkHitTest(double, double) const override { return std::nullopt; }
  std::optional<Point> getPostionsAt(int) const override { return std::nullopt; }

  // Both throw std::out_of_range for what lies outside the grid.
  int allocPlaceId(int row = -1) override;
  void disposePlaceId(int placeId) override;

 private:
  int columns_;
  int rows_;
  std::vector<int> uses_;
};

}  // namespace tillora
