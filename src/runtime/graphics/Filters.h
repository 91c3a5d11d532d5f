// Effects on the look of a display object. Lengths are pixels of the screen or bitmap drawn on; colours are 0xRRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace tillora {

// Reaches half the blur beyond the object for each pass. A strength of 4 or more makes it a solid outline.
struct GlowFilter {
  uint32_t color = 0xff0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;  // The number of passes.
};

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  // In degrees.
  uint32_t color = 0;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
};

// Four rows, giving red, green, blue and alpha, of four factors and an offset from 0 to 255.
struct ColorMatrixFilter {
  std::array<float, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  // Each amount runs from -1 to 1, and 0 changes nothing.
  static ColorMatrixFilter brightness(double amount);
  static ColorMatrixFilter contrast(double amount);
  static ColorMatrixFilter saturation(double amount);
  static ColorMatrixFilter grey() { return saturation(-1); }
  // Paints everything in one colour.
  static ColorMatrixFilter silhouette(uint32_t color, double alpha = 1);

  // This filter followed by `next`.
  ColorMatrixFilter then(const ColorMatrixFilter& next) const;
  bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

// How far the filters draw beyond what they are applied to.
double filterMargin(const Filters& filters);

}  // namespace tillora
