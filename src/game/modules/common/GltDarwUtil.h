// Draws the frames of a native clip as pictures, for a GltBmdClip.
#pragma once

#include <vector>

#include "runtime/graphics/BitmapData.h"

namespace tillora {

class DisplayObject;

class GltDarwUtil {
 public:
  // Every `step`th frame and the last, each unscaled and cut to its own bounds. What is no clip gives one picture.
  static std::vector<Ref<BitmapData>> parseRC(const Ref<DisplayObject>& display, int step = 1);
};

}  // namespace tillora
