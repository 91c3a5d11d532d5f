// Rescaling pixel buffers. A side that would be under one pixel is one pixel.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class BitmapData;

struct BitmapDataUtil {
  // Both free `pixels`.
  static Ref<BitmapData> scaleBitmapData(const Ref<BitmapData>& pixels, double scale, bool smoothing = false);
  static Ref<BitmapData> scaleBitmapData2(const Ref<BitmapData>& pixels, double scaleX, double scaleY,
                                          bool smoothing = false);
};

}  // namespace tillora
