// The landscape screen rectangle that every layout starts from, and lengths on the glass.
#pragma once

#include <cstdint>

#include "runtime/core/Geometry.h"

namespace tillora {

class Stage;

class MobileScreenUtil {
 public:
  // The stage's size with the longer side as width.
  static Rect getScreenRectInLandScape(const Stage& stage);

  static uint32_t inchesToPixels(double inches, double dpi = 0);
  static uint32_t mmToPixels(double mm, double dpi = 0);
  static double getInchInPixel(double pixel, double dpi = 0) { return pixel / dpi; }
};

}  // namespace tillora
