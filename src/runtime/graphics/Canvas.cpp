/*
 * Draws into a Surface's own pixels through Cairo. Each drawing call runs begin(), which saves
 * Cairo's state and clips to the shape, then sets a source, then runs finish(), which paints the
 * clipped area and restores the state. When begin() returns false nothing was saved, so finish()
 * must not follow. Content with a halo is first painted on a layer of its own by a second Canvas
 * and then drawn like any other surface.
 */
#include "runtime/graphics/Canvas.h"

#include <cairo.h>

#include "runtime/graphics/Halo.h"
#include "runtime/graphics/Surface.h"

namespace tillora {
namespace {

ColorMatrixFilter tintFilter(uint32_t tint) {
  ColorMatrixFilter filter;
  // Rows are five entries long, so steps of 6 follow the diagonal. A tint of 0xFF8000 keeps red,
  // about halves green and removes blue.
  for (int row = 0; row < 3; ++row) filter.matrix[row * 6] = ((tint >> (16 - 8 * row)) & 0xff) / 255.0f;
  return filter;
}

// Any other matrix puts Cairo into an error state, in which it draws nothing more and leaks.
bool isInvertible(const Matrix& m) { return std::isnormal(m.determinant()) && std::isfinite(m.tx + m.ty); }

}  // namespace

std::shared_ptr<cairo_surface_t> cairoView(const Surface& surface) {
  // Cairo neither copies nor owns these bytes, so the surface must outlive the view and its pixels
  // must stay where they are. The const is cast away because Cairo asks for a writable pointer.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(surface.pixels().data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, surface.width(), surface.height(),
                                              surface.width() * 4),
          cairo_surface_destroy};
}

void setSourceColor(cairo_t* cairo, uint32_t color, double alpha) {
  cairo_set_source_rgba(cairo, (color >> 16 & 0xff) / 255.0, (color >> 8 & 0xff) / 255.0, (color & 0xff) / 255.0,
                        alpha);
}

Canvas::Canvas(Surface& target, bool smooth) : target_(target), smooth_(smooth) {
  target.editPixels();
  // The view may go at the end of this line, as the context keeps its own reference to it.
  cairo_ = cairo_create(cairoView(target).get());
}

Canvas::~Canvas() { cairo_destroy(cairo_); }

// Sets up the transform and clips to `area`. False when nothing can show.
bool Canvas::begin(const PaintState& state, const Rect& area) {
  const Matrix& m = state.matrix;
  // Shapes shrunk almost to nothing are dropped too: a scale of 0.00001 both ways has a
  // determinant of 1e-10.
  if (area.isEmpty() || !isInvertible(m) || std::abs(m.determinant()) <= 1e-9) return false;
  cairo_save(cairo_);
  // Upright edges are kept hard, so that pieces which abut leave no seam.
  cairo_set_antialias(cairo_, m.b == 0 && m.c == 0 ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  // Clipped before the matrix is set, so this rectangle is in the target's pixels, while `area`
  // below is in the shape's own coordinates.
  if (state.clip) {
    cairo_rectangle(cairo_, state.clip->x, state.clip->y, state.clip->width, state.clip->height);
    cairo_clip(cairo_);
  }
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cairo_, &matrix);
  cairo_rectangle(cairo_, area.x, area.y, area.width, area.height);
  cairo_clip(cairo_);
  cairo_set_operator(cairo_, state.blend == BlendMode::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  return true;
}

void Canvas::finish(const PaintState& state) {
  cairo_paint_with_alpha(cairo_, state.alpha);
  cairo_restore(cairo_);
}

void Canvas::drawSurface(const PaintState& state, Surface& surface, const Rect& source, const Rect& destination,
                         uint32_t tint, bool smooth) {
  if (surface.pixels().empty() || source.isEmpty()) return;
  // Built only to be tested: Cairo gets the same steps below. With a source 10 wide at x = 20 and
  // a destination 30 wide at x = 5, x = 25 goes to 5, then 15, then 20.
  const Matrix toDestination =
      Matrix::translation(-source.x, -source.y)
          .then(Matrix::scaling(destination.width / source.width, destination.height / source.height))
          .then(Matrix::translation(destination.x, destination.y));
  if (!isInvertible(toDestination.then(state.matrix)) || !begin(state, destination)) return;
  if (target_.caption.find(surface.caption) == std::string::npos) target_.caption += surface.caption;

  // Declared out here because Cairo reads these pixels as late as finish(). The tint and colours
  // change this copy, not the source.
  std::optional<Surface> recolored;
  if (state.colors || tint != 0xffffff) {
    recolored.emplace(surface).applyFilter(tintFilter(tint).then(state.colors ? *state.colors : ColorMatrixFilter()));
  }
  cairo_translate(cairo_, destination.x, destination.y);
  cairo_scale(cairo_, destination.width / source.width, destination.height / source.height);
  cairo_set_source_surface(cairo_, cairoView(recolored ? *recolored : surface).get(), -source.x, -source.y);
  // Repeats the edge pixels outwards, so smoothing does not blend the border with clear pixels.
  cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cairo_), smooth && smooth_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  finish(state);
}

void Canvas::fillRect(const PaintState& state, const Rect& rect, uint32_t color) {
  if (!begin(state, rect)) return;
  // A surface of one pixel lets the colour filter treat a plain colour as it treats a picture. The
  // result is turned back from premultiplied, as Cairo expects, and may have lost some alpha to
  // the filter.
  Surface pixel(1, 1, color | 0xff000000);
  if (state.colors) pixel.applyFilter(*state.colors);
  const uint32_t argb = unpremultiply(pixel.pixels()[0]);
  setSourceColor(cairo_, argb, (argb >> 24) / 255.0);
  finish(state);
}

void Canvas::drawWithHalo(const PaintState& state, const Rect& bounds, const Filters& filters,
                          const std::function<void(Painter&, const PaintState&)>& content) {
  const double margin = filterMargin(filters) + 1;
  const Rect whole(0, 0, target_.width(), target_.height());
  const Rect area = state.matrix.apply(bounds).inflated(margin, margin).intersection(whole);
  if (area.isEmpty()) return;

  // Starting on a whole pixel lets the layer go back without resampling. An area from 10.3 to 20.2
  // gives an origin of 10 and a layer 11 wide.
  const Point origin(std::floor(area.x), std::floor(area.y));
  Surface layer(toInt(std::ceil(area.right() - origin.x)), toInt(std::ceil(area.bottom() - origin.y)));
  {
    Canvas canvas(layer, smooth_);
    // Only the matrix is passed on. Alpha, clip, blend mode and colours are applied once, when the
    // finished layer is placed; otherwise overlapping parts would show through each other.
    content(canvas, {.matrix = state.matrix.then(Matrix::translation(-origin.x, -origin.y))});
  }
  for (const Filter& filter : filters) {
    // Filters without a halo are passed over here.
    if (Halo::of(filter)) layer.applyFilter(filter);
  }
  PaintState placed = state;
  // The content is already transformed, so the layer is only moved into place.
  placed.matrix = Matrix::translation(origin.x, origin.y);
  const Rect all(0, 0, layer.width(), layer.height());
  drawSurface(placed, layer, all, all);
}

}  // namespace tillora
