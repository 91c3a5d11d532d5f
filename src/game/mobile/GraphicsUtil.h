// Plain translucent black masks.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class Shape;
class Sprite;

class GraphicsUtil {
 public:
  // Black at 20%.
  static Ref<Sprite> createMaskSprite(double x, double y, double w, double h);
  // Black at 50%, with corners cut from an ellipse of `rw` × `rh` when both are given.
  static Ref<Shape> createMask(double x, double y, double w, double h, double rw = 0, double rh = 0);
};

}  // namespace tillora
