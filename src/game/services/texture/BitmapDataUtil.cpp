/*
 * Creates pixel buffers with whole-pixel sides, and rescales a buffer by drawing it into a new
 * one.
 */
#include "game/services/texture/BitmapDataUtil.h"

#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

Ref<BitmapData> BitmapDataUtil::create(double width, double height, uint32_t fill) {
  // A side of 10.9 becomes 10; one of 0.4 is cut to 0 and then raised to 1.
  return make<BitmapData>(std::max(toInt(width), 1), std::max(toInt(height), 1), fill);
}

Ref<BitmapData> BitmapDataUtil::scaleBitmapData(const Ref<BitmapData>& pixels, double scale, bool smoothing) {
  return scaleBitmapData2(pixels, scale, scale, smoothing);
}

Ref<BitmapData> BitmapDataUtil::scaleBitmapData2(const Ref<BitmapData>& pixels, double scaleX, double scaleY,
                                                 bool smoothing) {
  auto scaled = create(pixels->width() * scaleX, pixels->height() * scaleY);
  scaled->draw(*pixels, Matrix::scaling(scaleX, scaleY), smoothing);
  // Only after the drawing, which reads these pixels. The caller goes on with the returned buffer.
  pixels->dispose();
  return scaled;
}

}  // namespace tillora
