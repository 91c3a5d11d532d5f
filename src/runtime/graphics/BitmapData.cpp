/*
 * Reads and edits a picture whose pixels live in a Surface that several holders may share. Edits
 * go through editSurface(), which first makes a private copy if anyone else holds the surface.
 * Colours are stored premultiplied, so they are converted on the way in and on the way out. Areas
 * are first cut down to the whole pixels inside the picture.
 */
#include "runtime/graphics/BitmapData.h"

#include <stdexcept>

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/graphics/Canvas.h"
#include "runtime/graphics/Surface.h"

namespace tillora {
namespace {

// The whole pixels of a rectangle that lie inside a surface.
struct PixelArea {
  PixelArea(const Rect& area, const Surface& surface) : stride(surface.width()) {
    // Position and size are truncated separately: x = 1.9 with a width of 2.9 covers columns 1 and
    // 2.
    const Rect whole(std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height));
    const Rect inside = whole.intersection(Rect(0, 0, surface.width(), surface.height()));
    left = toInt(inside.x);
    top = toInt(inside.y);
    right = toInt(inside.right());
    bottom = toInt(inside.bottom());
  }

  size_t count() const { return static_cast<size_t>(right - left) * (bottom - top); }

  template <class Visit>
  void forEach(Visit visit) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) visit(y * stride + x);
    }
  }

  int stride, left, top, right, bottom;
};

}  // namespace

BitmapData::BitmapData(int width, int height, uint32_t fill)
    : surface_(std::make_shared<Surface>(width, height, premultiply(fill))) {}

BitmapData::BitmapData(std::shared_ptr<Surface> surface) : surface_(std::move(surface)) {}

Ref<BitmapData> BitmapData::decode(std::string_view bytes) {
  auto surface = Surface::decode(bytes);
  return surface ? make<BitmapData>(std::move(surface)) : nullptr;
}

void BitmapData::decodeAsync(Bytes bytes, Callback<Ref<BitmapData>> done) {
  // A slot that both functions share carries the surface from the worker to the callback. It stays
  // empty when decoding fails, and `done` then gets an empty Ref.
  auto result = std::make_shared<std::shared_ptr<Surface>>();
  loop().runInBackground(
      [result, bytes = std::move(bytes)] { *result = Surface::decode(bytes); },
      [result, done = std::move(done)] { done(*result ? make<BitmapData>(std::move(*result)) : nullptr); });
}

Bytes BitmapData::encodePng() const { return readSurface().encodePng(); }

int BitmapData::width() const { return surface_ ? surface_->width() : 0; }

int BitmapData::height() const { return surface_ ? surface_->height() : 0; }

// Sharing the surface raises its use count, which is what makes the next edit of either picture
// copy it.
Ref<BitmapData> BitmapData::clone() const { return make<BitmapData>(surface_); }

const Surface& BitmapData::readSurface() const {
  if (!surface_) throw std::logic_error("a disposed picture was used");
  return *surface_;
}

Surface& BitmapData::editSurface() {
  // A disposed picture has a use count of 0, so it also takes this branch, where readSurface()
  // throws. After a copy, references to the old surface no longer see this picture's changes, so
  // take them again after calling this.
  if (surface_.use_count() != 1) surface_ = std::make_shared<Surface>(readSurface());
  return *surface_;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
  const auto& pixels = readSurface().pixels();
  // The bounds are checked first because the index alone would wrap into another row: in a picture
  // 10 wide, (12, 0) would read (2, 1).
  return rect().contains(Point(x, y)) ? unpremultiply(pixels[y * width() + x]) : 0;
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) { fillRect(Rect(x, y, 1, 1), argb); }

void BitmapData::fillRect(const Rect& area, uint32_t argb) {
  // This must come before `*surface_` is used, since it may replace the surface.
  auto& pixels = editSurface().editPixels();
  PixelArea(area, *surface_).forEach([&pixels, color = premultiply(argb)](int i) { pixels[i] = color; });
  // Once everything is painted over, nothing that the caption described is left.
  if (area.contains(rect())) surface_->caption.clear();
}

Bytes BitmapData::getPixels(const Rect& area) const {
  const auto& pixels = readSurface().pixels();
  const PixelArea inside(area, *surface_);
  Bytes bytes(inside.count() * 4, 0);
  char* out = bytes.data();
  inside.forEach([&](int i) {
    const uint32_t argb = unpremultiply(pixels[i]);
    // Alpha goes first: 0x80FF0000 is written as 80 FF 00 00.
    for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<char>(argb >> shift);
  });
  return bytes;
}

void BitmapData::setPixels(const Rect& area, std::string_view bytes) {
  const PixelArea inside(area, readSurface());
  // Checked before editing, so short input changes nothing. Only pixels inside the picture count:
  // a 4 by 4 area with 2 columns inside needs 32 bytes, read as rows of 2.
  if (bytes.size() < inside.count() * 4) throw FormatError("too few bytes for the pixels");
  auto& pixels = editSurface().editPixels();
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  inside.forEach([&](int i) {
    pixels[i] = premultiply(uint32_t{in[0]} << 24 | in[1] << 16 | in[2] << 8 | in[3]);
    in += 4;
  });
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point destination, bool mergeAlpha) {
  const PixelArea inside(area, source.readSurface());
  const auto from = source.surface_;  // Held, so that copying a picture onto itself reads the old pixels.
  const Rect taken(inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top);
  // What was cut off at the left and top shifts the target by as much: an area starting at x = -3
  // is drawn 3 pixels right of `destination`.
  const Rect placed(std::trunc(destination.x) + taken.x - std::trunc(area.x),
                    std::trunc(destination.y) + taken.y - std::trunc(area.y), taken.width, taken.height);
  // Drawing over cleared pixels amounts to replacing them.
  if (!mergeAlpha) fillRect(placed, 0);
  Canvas(editSurface()).drawSurface({}, *from, taken, placed, 0xffffff, false);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smooth) {
  const auto from = source.surface_;
  const Rect all = source.rect();
  // A disposed source is skipped before the target is touched.
  if (from) Canvas(editSurface(), smooth).drawSurface({.matrix = matrix}, *from, all, all);
}

void BitmapData::applyFilter(const Filter& filter) { editSurface().applyFilter(filter); }

Rect BitmapData::visibleBounds() const {
  const auto& pixels = readSurface().pixels();
  const int columns = width(), rows = height();
  // The edges start out crossed, so a wholly clear picture ends with `right` at 0 and gives an
  // empty rectangle. Right and bottom are exclusive: a lone pixel at (3, 5) gives 3, 5, 4, 6,
  // which is 1 by 1.
  int left = columns, top = rows, right = 0, bottom = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (pixels[y * columns + x] >> 24 == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right > left ? Rect(left, top, right - left, bottom - top) : Rect();
}

}  // namespace tillora
