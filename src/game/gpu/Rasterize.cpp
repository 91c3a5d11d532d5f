/*
 * Draws display objects into pictures cut to their scaled bounds, and helps such a replacement
 * take over name, place and pixels.
 */
#include "game/gpu/Rasterize.h"

#include "game/services/texture/BitmapDataUtil.h"
#include "runtime/display/Bitmap.h"

namespace tillora {

Ref<BitmapData> rasterize(DisplayObject& source, double scaleX, double scaleY, bool smooth) {
  const Rect bounds = source.localBounds();
  auto picture = BitmapDataUtil::create(bounds.width * scaleX, bounds.height * scaleY);
  // Moving comes before scaling: at scale 2, a corner at (-10, -5) then lands on (0, 0). The other
  // order would put it at (-10, -5).
  source.drawInto(*picture, Matrix::translation(-bounds.x, -bounds.y).then(Matrix::scaling(scaleX, scaleY)), smooth);
  return picture;
}

void standInFor(DisplayObject& view, const DisplayObject& source, double scale) {
  view.setName(source.name());
  view.setPosition(source.bounds().topLeft() * scale);
}

void replacePicture(Bitmap& bitmap, Ref<BitmapData> picture) {
  if (bitmap.bitmapData()) bitmap.bitmapData()->dispose();
  bitmap.setBitmapData(std::move(picture));
}

}  // namespace tillora
