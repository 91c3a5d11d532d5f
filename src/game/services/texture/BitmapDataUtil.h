// Making and rescaling pixel buffers. A side that would be under one pixel is one pixel.
#pragma once

#include <cstdint>

#include "runtime/core/Object.h"

namespace tillora {

class BitmapData;

struct BitmapDataUtil {
  // The sides are cut to whole pixels.
  static Ref<BitmapData> create(double width, double height, uint32_t fill = 0);

  // Both free `pixels`.
  static Ref<BitmapData> scaleBitmapData(const Ref<BitmapData>& pixels, double scale, bool smoothing = false);
  static Ref<BitmapData> scaleBitmapData2(const Ref<BitmapData>& pixels, double scaleX, double scaleY,
                                          bool smoothing = false);
};

}  // namespace tillora
