/*
 * Draws a display object or bare bitmap into a frame, and converts frames to and from bytes. Both
 * drawing overloads end in the first one, and fromByteArray() reads the fields in the order in
 * which serialize() writes them.
 */
#include "game/gpu/BitmapFrame.h"

#include "game/gpu/BlobCodec.h"
#include "game/services/texture/DisplayUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace tillora {

BitmapFrame BitmapFrame::fromDisplayObj(const Ref<DisplayObject>& source, double scale, double quality_x,
                                        double quality_y) {
  // Multiplies the scale that the source already has: 0.5 with scale 2 and quality 2 becomes 2,
  // and the frame records 1 / 2 = 0.5.
  source->setScale(source->scaleX() * quality_x * scale, source->scaleY() * quality_y * scale);
  BitmapFrame frame = DisplayUtil::cacheAsBitmap(*source, 1, 1);
  frame.scaleX = 1 / quality_x;
  frame.scaleY = 1 / quality_y;
  if (const auto sprite = source.as<Sprite>(); sprite && sprite->scale9Grid()) {
    // Uses the source's new scale, quality included, so that the grid matches the pixels of the
    // drawn picture.
    frame.scale9Grid = sprite->scale9Grid()->scaled(source->scaleX(), source->scaleY());
  }
  // Only after drawing, which still needs these pixels.
  if (const auto bitmap = source.as<Bitmap>(); bitmap && bitmap->bitmapData()) bitmap->bitmapData()->dispose();
  return frame;
}

BitmapFrame BitmapFrame::fromDisplayObj(const Ref<BitmapData>& source, double scale, double quality_x,
                                        double quality_y) {
  // The wrapper makes the bare picture a Bitmap's, so the other overload frees it too.
  return fromDisplayObj(make<Bitmap>(source), scale, quality_x, quality_y);
}

Bytes BitmapFrame::serialize() const {
  const Bytes pixels = bmd->getPixels(bmd->rect());
  ByteArray out;
  // Counts the pixels alone, not the grid. A 2 x 2 picture has 16 bytes of them, so the whole
  // takes 28 + 16 = 44 bytes, or 60 with a grid.
  out.writeInt32(std::ssize(pixels));
  out.writeInt32(bmd->width());
  out.writeInt32(bmd->height());
  blob::writePoint(out, {x, y});
  blob::writePoint(out, {scaleX, scaleY});
  out.writeBytes(pixels);
  if (scale9Grid) blob::writeRect(out, *scale9Grid);
  return out.bytes();
}

BitmapFrame BitmapFrame::fromByteArray(ByteArray& bytes) {
  const auto read = [&] {
    const uint32_t length = bytes.readUint32();
    const int width = bytes.readInt32();
    const int height = bytes.readInt32();
    const Point pivot = blob::readPoint(bytes);
    const Point scale = blob::readPoint(bytes);
    BitmapFrame frame(blob::readPixels(bytes, width, height, length), pivot.x, pivot.y, scale.x, scale.y);
    // Has to come after the pixels, as whatever is left in the buffer then decides whether there
    // is a grid.
    frame.scale9Grid = blob::readTrailingGrid(bytes);
    return frame;
  };
  return blob::decode(read, "BitmapFrame deserialize error!");
}

}  // namespace tillora
