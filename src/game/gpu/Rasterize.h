// Drawing native art into a picture that just holds it.
#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

class Bitmap;
class DisplayObject;

// The source's own bounds at a scale; its own transform plays no part.
Ref<BitmapData> rasterize(DisplayObject& source, double scaleX, double scaleY, bool smooth = true);
// Gives `view` the source's name and puts it where the source's bounds begin, times the scale.
void standInFor(DisplayObject& view, const DisplayObject& source, double scale);
// Frees the pixels that the bitmap shows and gives it others, or none.
void replacePicture(Bitmap& bitmap, Ref<BitmapData> picture);

}  // namespace tillora
