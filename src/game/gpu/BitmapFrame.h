// One rasterised picture on its way from the native tree to a texture. Copies share the picture.
#pragma once

#include <optional>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Geometry.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

class DisplayObject;

struct BitmapFrame {
  explicit BitmapFrame(Ref<BitmapData> bmd = nullptr, double x = 0, double y = 0, double scaleX = 1, double scaleY = 1)
      : bmd(std::move(bmd)), x(x), y(y), scaleX(scaleX), scaleY(scaleY) {}

  // Draws the source at scale × quality, a scale that it keeps afterwards, to be shown at 1 ÷ quality.
  // The picture of a Bitmap, like a bare one, is consumed.
  static BitmapFrame fromDisplayObj(const Ref<DisplayObject>& source, double scale = 1, double quality_x = 1,
                                    double quality_y = 1);
  static BitmapFrame fromDisplayObj(const Ref<BitmapData>& source, double scale = 1, double quality_x = 1,
                                    double quality_y = 1);

  // Big-endian: uint32 length of the pixels | int32 width, height | float32 x, y, scaleX, scaleY | ARGB pixels
  // | optionally float32 grid x, y, width, height. Only the length tells whether there is a grid, so nothing may
  // follow.
  Bytes serialize() const;
  // Reads from the buffer's position. Throws FormatError for damaged bytes.
  static BitmapFrame fromByteArray(ByteArray& bytes);

  void dispose() const {
    if (bmd) bmd->dispose();
  }

  Ref<BitmapData> bmd;
  // Where the source's origin lies in the picture.
  double x;
  double y;
  double scaleX;
  double scaleY;
  std::optional<Rect> scale9Grid;
};

}  // namespace tillora
