/*
 * Draws vector content into a surface once and then paints that surface until the scale at which
 * it is seen changes. Only the scale is compared, so an owner whose bounds, filters or drawing
 * change must call invalidate() to see them. Glows and shadows are worked into the pixels, while
 * colour matrices are left out of them.
 */
#include "runtime/graphics/RasterCache.h"

#include <cairo.h>

#include "runtime/core/Loop.h"
#include "runtime/graphics/Halo.h"
#include "runtime/graphics/Surface.h"

namespace tillora {
namespace {

constexpr double kLongestSide = 4000;
constexpr double kLongestMargin = 256;
constexpr double kSettleMilliseconds = 250;

bool sameScale(double a, double b) { return std::abs(a - b) < 1e-3; }

}  // namespace

void RasterCache::paint(Painter& painter, const PaintState& state, const Rect& bounds, const Filters& filters,
                        std::string_view caption, const std::function<void(cairo_t*)>& render) {
  const Matrix& m = state.matrix;
  // Takes the larger of the two axis scales, held down so that the longest side stays within 4000
  // pixels before margins: bounds 1000 wide are drawn at 4 at most.
  const double seen = std::min(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)),
                               kLongestSide / std::max(bounds.width, bounds.height));
  if (bounds.isEmpty() || !(seen > 0)) return;

  // While a zoom effect runs, the pixels at hand are stretched instead of being drawn anew at every frame.
  const double now = loop().now();
  // Compares with the previous paint, so it must come before the two fields are updated. Once two
  // paints in a row see the same scale, the zoom is over and the pixels are redrawn.
  const bool zooming = surface_ && painter.isScreen() && !sameScale(seen, lastSeenScale_) &&
                       now - lastSeenTime_ < kSettleMilliseconds && seen < 1.5 * scale_;
  lastSeenScale_ = seen;
  lastSeenTime_ = now;

  if (!surface_ || (!zooming && !sameScale(seen, scale_))) {
    // Added after scaling, because filter lengths are in pixels and do not grow with the object.
    const double margin = std::min(filterMargin(filters), kLongestMargin) + 1;
    const Rect pixels = bounds.scaled(seen, seen).inflated(margin, margin);
    const Point origin(std::floor(pixels.x), std::floor(pixels.y));
    surface_ = std::make_shared<Surface>(toInt(std::ceil(pixels.right() - origin.x)),
                                         toInt(std::ceil(pixels.bottom() - origin.y)));
    surface_->caption = caption;
    scale_ = seen;
    // Taken from the whole-pixel size of the surface rather than from `bounds`, so that one pixel
    // covers exactly 1 / seen units.
    area_ = Rect(origin.x, origin.y, surface_->width(), surface_->height()).scaled(1 / seen, 1 / seen);
    {
      Canvas canvas(*surface_);
      // Cairo applies the later call to points first: they are scaled, then shifted by whole
      // pixels.
      cairo_translate(canvas.cairo(), -origin.x, -origin.y);
      cairo_scale(canvas.cairo(), seen, seen);
      render(canvas.cairo());
    }
    for (const Filter& filter : filters) {
      if (Halo::of(filter)) surface_->applyFilter(filter);
    }
  }

  PaintState placed = state;
  if (m.b == 0 && m.c == 0 && sameScale(m.a, scale_) && sameScale(m.d, scale_)) {
    placed.matrix = {scale_, 0, 0, scale_, std::round(m.tx), std::round(m.ty)};  // Pixel on pixel stays sharp.
  }
  painter.drawSurface(placed, *surface_, Rect(0, 0, surface_->width(), surface_->height()), area_);
}

}  // namespace tillora
