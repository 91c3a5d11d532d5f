// The arithmetic of centring, and of placing at the bottom right.
#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

struct AlignUtil {
  // A whole number, rounded down, so that what is centred stays sharp.
  static double middle(double maximum, double value) { return toInt(maximum - value) >> 1; }
  static double right(double maximum, double value) { return maximum - value; }

  static void moveToCenter(const Ref<DisplayObject>& display, double width, double height) {
    display->setPosition(middle(width, display->width()), middle(height, display->height()));
  }
  static void moveToBR(const Ref<DisplayObject>& display, double width, double height) {
    display->setPosition(right(width, display->width()), right(height, display->height()));
  }
};

}  // namespace tillora
