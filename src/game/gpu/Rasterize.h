// Drawing native art into a picture that just holds it.
#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

class DisplayObject;

// A clear picture of this size, fractions dropped, and at least one pixel each way.
Ref<BitmapData> blankPicture(double width, double height, uint32_t fill = 0);
// The source's own bounds at a scale; its own transform plays no part.
Ref<BitmapData> rasterize(DisplayObject& source, double scaleX, double scaleY, bool smooth = true);
// Gives `view` the source's name and puts it where the source's bounds begin, times the scale.
void standInFor(DisplayObject& view, const DisplayObject& source, double scale);

}  // namespace tillora
