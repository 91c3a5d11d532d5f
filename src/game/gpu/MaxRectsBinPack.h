// Places rectangles in a bin whose sides are powers of two. It keeps the largest free rectangles, picks one for each
// newcomer by a rule, and splits those that the newcomer overlaps. Where a size is meant, a Point is width and height.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Geometry.h"

namespace tillora {

enum class FreeRectangleChoiceHeuristic { BestShortSideFit = 0, BestLongSideFit = 1 };

class MaxRectsBinPack {
 public:
  // Throws std::invalid_argument for a positive side that is no power of two.
  MaxRectsBinPack(int width, int height, bool rotations = true);

  // The cells, `gap` larger on every side, of these sizes in a fresh bin; nothing when they do not all fit.
  // `scale` applies to sizes of positive width; a negative size stands for one that is never scaled.
  static std::optional<std::vector<Rect>> batchInsert(int width, int height, const std::vector<Point>& sizes, int gap,
                                                      double scale = 1);

  // Where it was placed, or all zeros when there is no room.
  Rect insert(double width, double height, FreeRectangleChoiceHeuristic rule);
  void placeRectangle(const Rect& rect);
  void dispose();

  // Big-endian: flag rotations | int32 width, height, two scores, best long side, best short side
  // | int32 count, used rectangles | int32 count, free rectangles. A rectangle is four float32.
  Bytes toByteArray() const;
  // Throws FormatError for bytes that are cut short.
  static MaxRectsBinPack fromByteArray(std::string_view bytes);

  int binWidth;
  int binHeight;
  bool allowRotations;
  std::vector<Rect> usedRectangles;
  std::vector<Rect> freeRectangles;
  int score1 = 0;
  int score2 = 0;
  // What the last search by BestShortSideFit left over.
  int bestShortSideFit = 0;
  int bestLongSideFit = 0;

 private:
  void pruneFreeList();
};

// The smallest atlas size, never taller than wide, with at least this area; nothing from 2048 × 2048 on.
std::optional<Point> minimumLegalSizeOf(double area);

}  // namespace tillora
