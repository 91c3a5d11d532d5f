/*
 * Keeps pictures as Cairo image surfaces and moves them in and out of PNG and JPEG. Drawing goes
 * through a Canvas on the target, which is how cropping and resizing fill a new Image, while
 * encode and inkBox read the pixels directly through row. Cairo stores premultiplied colours, and
 * encode turns them back before GdkPixbuf sees them.
 */
#include "tools/artpack/Image.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace tillora::artpack {
namespace {

constexpr double kMaxSide = 8192;

int side(double length) {
  // Written as a negation so that a NaN is refused too. Lengths below one, even negative ones,
  // become one pixel.
  if (!(length <= kMaxSide)) throw std::runtime_error("a picture is too large");
  return static_cast<int>(std::max(1., std::round(length)));
}

// Rows are taken to be width() pixels of 32 bits with no padding between them, as in ARGB32.
const std::uint32_t* row(const Image& image, int y) {
  const std::uint8_t* data = cairo_image_surface_get_data(image.surface());
  return reinterpret_cast<const std::uint32_t*>(data) + static_cast<std::size_t>(y) * image.width();
}

Bytes encode(const Image& image, bool withAlpha, const char* format, const char* option, const char* value) {
  const int width = image.width(), height = image.height(), channels = withAlpha ? 4 : 3;
  Bytes pixels(static_cast<std::size_t>(width) * height * channels);
  std::uint8_t* out = pixels.data();
  for (int y = 0; y < height; ++y) {
    for (std::uint32_t pixel : std::span(row(image, y), width)) {
      std::uint32_t alpha = pixel >> 24;
      for (int shift : {16, 8, 0}) {
        // Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. Alpha 0 would divide by zero, and 255 changes nothing.
        std::uint32_t channel = pixel >> shift & 255;
        *out++ = static_cast<std::uint8_t>(alpha == 0 || alpha == 255 ? channel : (channel * 255 + alpha / 2) / alpha);
      }
      if (withAlpha) *out++ = static_cast<std::uint8_t>(alpha);
    }
  }
  // The pixbuf borrows the pixels without copying, so they must stay alive and unmoved until it
  // has been saved.
  std::shared_ptr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, withAlpha, 8, width,
                                                             height, width * channels, nullptr, nullptr),
                                    g_object_unref);
  gchar* buffer = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, format, nullptr, option, value, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture as ") + format);
  }
  Bytes bytes(buffer, buffer + size);
  g_free(buffer);
  return bytes;
}

}  // namespace

// A box counts as empty only when both sides are, so a line without height still adds to the
// union. {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
Box Box::united(const Box& other) const {
  if (width <= 0 && height <= 0) return other;
  if (other.width <= 0 && other.height <= 0) return *this;
  double left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

Image::Image(double width, double height)
    : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side(width), side(height))) {}

// Takes ownership of the surface. Cairo reports failure through a surface in an error state, and
// since the member is set first, that surface is released when this throws.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
  if (cairo_status_t status = cairo_surface_status(surface)) throw std::runtime_error(cairo_status_to_string(status));
}

Image Image::fromPng(const Bytes& png) {
  std::span rest(png);
  auto read = [](void* closure, unsigned char* data, unsigned length) {
    auto& unread = *static_cast<decltype(rest)*>(closure);
    // Data that ends early becomes a read error, which the constructor then throws.
    if (length > unread.size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(unread.begin(), length, data);
    unread = unread.subspan(length);
    return CAIRO_STATUS_SUCCESS;
  };
  return Image(cairo_image_surface_create_from_png_stream(read, &rest));
}

int Image::width() const { return cairo_image_surface_get_width(surface()); }

int Image::height() const { return cairo_image_surface_get_height(surface()); }

std::uint32_t Image::pixel(int x, int y) const { return row(*this, y)[x]; }

Box Image::inkBox() const {
  Box ink;
  for (int y = 0; y < height(); ++y) {
    std::span pixels(row(*this, y), width());
    auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    auto first = std::ranges::find_if(pixels, inked);
    if (first == pixels.end()) continue;
    // The base of the reverse iterator is one past the last inked pixel. Ink in columns 2 to 5 of
    // row 3 gives the box {2, 3, 4, 1}.
    auto end = std::find_if(pixels.rbegin(), pixels.rend(), inked).base();
    ink = ink.united({static_cast<double>(first - pixels.begin()), 1. * y, static_cast<double>(end - first), 1});
  }
  return ink;
}

Image Image::cropped(const Box& box) const {
  Image result(box.width, box.height);
  // Shifting the whole picture by the box's origin brings that corner to 0, 0. Where the box
  // reaches beyond the picture the result stays transparent.
  Canvas(result).draw(*this, {-box.x, -box.y, 1. * width(), 1. * height()});
  return result;
}

Image Image::resized(double newWidth, double newHeight) const {
  // Compared after rounding, as the constructor would round. The returned copy shares its surface
  // with this image, so drawing on one shows in both.
  if (side(newWidth) == width() && side(newHeight) == height()) return *this;
  Image result(newWidth, newHeight);
  Canvas(result).draw(*this, {0, 0, 1. * result.width(), 1. * result.height()});
  return result;
}

Bytes Image::png() const { return encode(*this, true, "png", "compression", "3"); }

Bytes Image::jpeg() const { return encode(*this, false, "jpeg", "quality", "93"); }

Canvas::Canvas(const Image& target) : context_(cairo_create(target.surface()), cairo_destroy) {}

void Canvas::draw(const Image& image, const Box& box, double bleed) {
  cairo_save(*this);
  // The path is laid before the scaling, so box and bleed are in the canvas's units and not in
  // image pixels. A 10 by 10 box with bleed 1 fills 12 by 12.
  cairo_rectangle(*this, box.x - bleed, box.y - bleed, box.width + 2 * bleed, box.height + 2 * bleed);
  cairo_translate(*this, box.x, box.y);
  cairo_scale(*this, box.width / image.width(), box.height / image.height());
  cairo_set_source_surface(*this, image.surface(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(*this), CAIRO_EXTEND_PAD);
  cairo_fill(*this);
  cairo_restore(*this);
}

void Canvas::setColor(std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(*this, (rgb >> 16 & 255) / 255., (rgb >> 8 & 255) / 255., (rgb & 255) / 255., alpha);
}

// Leaves its colour set on the context, whereas draw restores the earlier source.
void Canvas::fill(const Box& box, std::uint32_t rgb, double alpha) {
  setColor(rgb, alpha);
  cairo_rectangle(*this, box.x, box.y, box.width, box.height);
  cairo_fill(*this);
}

}  // namespace tillora::artpack
