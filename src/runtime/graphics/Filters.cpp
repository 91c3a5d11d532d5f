/*
 * Builds colour matrices, chains them, and works out how far a list of filters draws outside its
 * object. The builders start from one matrix that treats red, green and blue alike and leaves
 * alpha as it is; saturation and silhouette then adjust it. No pixels are touched here.
 */
#include "runtime/graphics/Filters.h"

#include <algorithm>
#include <cmath>

namespace tillora {
namespace {

constexpr int kColumns = 5;
constexpr float kLuminance[] = {0.299f, 0.587f, 0.114f};

ColorMatrixFilter scaleAndShift(double factor, double offset) {
  ColorMatrixFilter filter;
  for (int row = 0; row < 3; ++row) {
    filter.matrix[row * kColumns + row] = static_cast<float>(factor);
    filter.matrix[row * kColumns + 4] = static_cast<float>(offset);
  }
  return filter;
}

template <class Blurring>
double blurReach(const Blurring& filter) {
  // A blur of 6 in 2 passes reaches 3 * 2 = 6 pixels; a quality below 1 counts as one pass.
  return std::ceil(std::max(filter.blurX, filter.blurY) / 2) * std::max(filter.quality, 1);
}

}  // namespace

ColorMatrixFilter ColorMatrixFilter::brightness(double amount) { return scaleAndShift(1, amount * 255); }

// The offset keeps 128 in place: with an amount of 0.5, 128 * 1.5 - 64 = 128.
ColorMatrixFilter ColorMatrixFilter::contrast(double amount) { return scaleAndShift(1 + amount, -128 * amount); }

ColorMatrixFilter ColorMatrixFilter::saturation(double amount) {
  ColorMatrixFilter filter = scaleAndShift(1 + amount, 0);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The luminances add up to 1, so each row still does too and greys keep their value. At -1
      // only the luminances are left.
      filter.matrix[row * kColumns + column] -= static_cast<float>(amount) * kLuminance[column];
    }
  }
  return filter;
}

ColorMatrixFilter ColorMatrixFilter::silhouette(uint32_t color, double alpha) {
  ColorMatrixFilter filter = scaleAndShift(0, 0);
  for (int row = 0; row < 3; ++row) filter.matrix[row * kColumns + 4] = (color >> (16 - 8 * row)) & 0xff;
  filter.matrix[3 * kColumns + 3] = static_cast<float>(alpha);
  return filter;
}

ColorMatrixFilter ColorMatrixFilter::then(const ColorMatrixFilter& next) const {
  ColorMatrixFilter both;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Only the offset column takes in the offset of `next`. Sums are not clamped between the two
      // filters.
      float sum = column == 4 ? next.matrix[row * kColumns + 4] : 0;
      for (int k = 0; k < 4; ++k) sum += next.matrix[row * kColumns + k] * matrix[k * kColumns + column];
      both.matrix[row * kColumns + column] = sum;
    }
  }
  return both;
}

double filterMargin(const Filters& filters) {
  double margin = 0;
  for (const Filter& filter : filters) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) margin += blurReach(*glow);
    if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
      // The whole distance counts, whatever the angle, so the default shadow adds 2 + 4 = 6.
      margin += blurReach(*shadow) + std::ceil(std::abs(shadow->distance));
    }
  }
  return margin;
}

}  // namespace tillora
