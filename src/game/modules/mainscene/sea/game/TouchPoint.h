// A spot on the sea: where the gun aims, or what an explosion happens on when it is no fish.
#pragma once

#include "game/modules/mainscene/sea/game/SeaOnlyID.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class TouchPoint final : public Object {
 public:
  TouchPoint(double x = 0, double y = 0) : x(x), y(y) {}
  Point point() const { return {x, y}; }

  double x;
  double y;
  const int onlyID = nextSeaOnlyID();
};

}  // namespace tillora
