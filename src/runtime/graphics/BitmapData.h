// A picture in memory. Pixels go in and come out as 0xAARRGGBB, not premultiplied.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class Surface;

class BitmapData final : public Object {
 public:
  // Throws std::invalid_argument for a side below 1 or above 8192.
  BitmapData(int width, int height, uint32_t fill = 0);
  explicit BitmapData(std::shared_ptr<Surface> surface);

  // From PNG, JPEG or GIF; empty for anything else. The second decodes on a worker.
  static Ref<BitmapData> decode(std::string_view bytes);
  static void decodeAsync(Bytes bytes, Callback<Ref<BitmapData>> done);
  Bytes encodePng() const;

  // A disposed picture measures 0 by 0 and draws nothing; touching its pixels throws.
  void dispose() { surface_ = nullptr; }
  bool disposed() const { return !surface_; }
  int width() const;
  int height() const;
  Rect rect() const { return Rect(0, 0, width(), height()); }
  // Cheap: the pixels are copied only when one of the two changes.
  Ref<BitmapData> clone() const;

  // Outside the picture, reading gives 0 and writing does nothing.
  uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(const Rect& area, uint32_t argb);
  // Row by row, four bytes to a pixel: alpha, red, green, blue. Too few bytes throw FormatError.
  Bytes getPixels(const Rect& area) const;
  void setPixels(const Rect& area, std::string_view bytes);
  // Replaces the pixels at `destination`, or with `mergeAlpha` draws over them.
  void copyPixels(const BitmapData& source, const Rect& area, Point destination, bool mergeAlpha = false);
  // Draws another picture over this one. To draw a display object, see DisplayObject::drawInto().
  void draw(const BitmapData& source, const Matrix& matrix = {}, bool smooth = true);
  void applyFilter(const Filter& filter);
  // The smallest rectangle around the pixels that are not wholly clear.
  Rect visibleBounds() const;

  const std::shared_ptr<Surface>& surface() const { return surface_; }
  Surface& editSurface();

 private:
  const Surface& readSurface() const;

  std::shared_ptr<Surface> surface_;
};

}  // namespace tillora
