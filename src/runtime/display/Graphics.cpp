/*
 * Records figures as they are drawn and paints them later. Each figure keeps a copy of the fill
 * and line in force when it was begun, so a later change of style leaves it alone. Changes go
 * through edit(), which makes the Drawing on first need and invalidates its cached pixels; clear()
 * drops the Drawing altogether. paint() fills plain rectangles directly, but renders the whole
 * list through cairo by way of the cache as soon as one figure needs more.
 */
#include "runtime/display/Graphics.h"

#include <cairo.h>

#include "runtime/core/Numbers.h"
#include "runtime/graphics/RasterCache.h"

namespace tillora {
namespace {

struct Solid {
  uint32_t color;
  double alpha;
};

struct Gradient {
  Point from, to;
  std::vector<GradientStop> stops;
};

using Fill = std::variant<std::monostate, Solid, Gradient>;

struct Line {
  double thickness = 0;
  Solid ink{};
};

// A rounded rectangle or, with points, a run of straight lines.
struct Figure {
  Fill fill;
  Line line;
  Rect box;
  double radius = 0;
  std::vector<Point> points;

  // Answers the colour only for a sharp-cornered rectangle without a line. An unfilled or gradient
  // figure gives nullptr and so sends the whole drawing to the cache.
  const Solid* plainFill() const {
    return points.empty() && radius == 0 && line.thickness == 0 ? std::get_if<Solid>(&fill) : nullptr;
  }
};

void tracePath(cairo_t* cairo, const Figure& figure) {
  cairo_new_path(cairo);
  // With no current point, cairo_line_to() acts as a move, so the first point starts the run. The
  // run is left open: filling closes it, stroking does not.
  for (const Point point : figure.points) cairo_line_to(cairo, point.x, point.y);
  if (!figure.points.empty()) return;
  // A corner cannot pass half the shorter side: a 40 by 20 box with a radius of 30 gets 10.
  const double r = std::min({figure.radius, figure.box.width / 2, figure.box.height / 2});
  const Rect centers = figure.box.inflated(-r, -r);
  cairo_arc(cairo, centers.right(), centers.bottom(), r, 0, kPi / 2);
  cairo_arc(cairo, centers.x, centers.bottom(), r, kPi / 2, kPi);
  cairo_arc(cairo, centers.x, centers.y, r, kPi, 3 * kPi / 2);
  cairo_arc(cairo, centers.right(), centers.y, r, 3 * kPi / 2, 2 * kPi);
  cairo_close_path(cairo);
}

void setSource(cairo_t* cairo, std::monostate) { setSourceColor(cairo, 0, 0); }

void setSource(cairo_t* cairo, const Solid& solid) { setSourceColor(cairo, solid.color, solid.alpha); }

void setSource(cairo_t* cairo, const Gradient& gradient) {
  cairo_pattern_t* pattern =
      cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y);
  for (const auto& [position, color, alpha] : gradient.stops) {
    cairo_pattern_add_color_stop_rgba(pattern, position, (color >> 16 & 0xff) / 255.0, (color >> 8 & 0xff) / 255.0,
                                      (color & 0xff) / 255.0, alpha);
  }
  cairo_set_source(cairo, pattern);
  // The context holds its own reference by now, so this only lets go of ours.
  cairo_pattern_destroy(pattern);
}

void render(cairo_t* cairo, const Figure& figure) {
  tracePath(cairo, figure);
  std::visit([cairo](const auto& fill) { setSource(cairo, fill); }, figure.fill);
  // The path is kept because the stroke below needs it too; the line goes over the fill's edge.
  cairo_fill_preserve(cairo);
  setSource(cairo, figure.line.ink);
  cairo_set_line_width(cairo, figure.line.thickness);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo);
}

}  // namespace

struct Graphics::Drawing {
  void add(Figure figure) {
    include(figure.box);
    figures.push_back(std::move(figure));
    runIsOpen = false;
  }
  // A line lies half on each side of its path, so a thickness of 4 widens the bounds by 2 all
  // round.
  void include(const Rect& box) { bounds = bounds.united(box.inflated(line.thickness / 2, line.thickness / 2)); }

  std::vector<Figure> figures;
  Fill fill;
  Line line;
  Point pen;
  bool runIsOpen = false;
  Rect bounds;
  RasterCache cache;
};

Graphics::Graphics() = default;

Graphics::~Graphics() = default;

Graphics::Drawing& Graphics::edit() {
  if (!drawing_) drawing_ = std::make_unique<Drawing>();
  drawing_->cache.invalidate();
  return *drawing_;
}

void Graphics::clear() { drawing_ = nullptr; }

Graphics& Graphics::beginFill(uint32_t color, double alpha) {
  endFill().edit().fill = Solid{color & 0xffffff, alpha};
  return *this;
}

Graphics& Graphics::beginGradientFill(Point from, Point to, std::vector<GradientStop> stops) {
  endFill().edit().fill = Gradient{from, to, std::move(stops)};
  return *this;
}

Graphics& Graphics::endFill() {
  edit().fill = {};
  drawing_->runIsOpen = false;
  return *this;
}

Graphics& Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
  edit().line = {thickness, {color, alpha}};
  drawing_->runIsOpen = false;
  return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
  return drawRoundRect(x, y, width, height, 0);
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double cornerSize) {
  Drawing& drawing = edit();
  const Rect upright = Matrix().apply(Rect(x, y, width, height));
  // One NaN or infinity among the four makes the sum not finite, which drops the figure before it
  // can spoil the bounds.
  if (std::isfinite(x + y + width + height)) drawing.add({drawing.fill, drawing.line, upright, cornerSize / 2});
  return *this;
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
  return drawRoundRect(x - radius, y - radius, 2 * radius, 2 * radius, 2 * radius);
}

Graphics& Graphics::moveTo(double x, double y) {
  edit().pen = Point(x, y);
  drawing_->runIsOpen = false;
  return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
  Drawing& drawing = edit();
  // While runIsOpen is set, the last figure is the run being drawn. moveTo(0, 0), lineTo(10, 0)
  // and lineTo(10, 10) make one figure of three points; a new style or another shape ends it.
  if (!std::exchange(drawing.runIsOpen, true)) {
    drawing.figures.push_back({.fill = drawing.fill, .line = drawing.line, .points = {drawing.pen}});
  }
  drawing.include(Matrix().apply(Rect(x, y, drawing.pen.x - x, drawing.pen.y - y)));
  drawing.pen = drawing.figures.back().points.emplace_back(x, y);
  return *this;
}

Rect Graphics::bounds() const { return drawing_ ? drawing_->bounds : Rect(); }

void Graphics::paint(Painter& painter, const PaintState& state) {
  if (!drawing_) return;
  const auto& figures = drawing_->figures;
  if (!std::all_of(figures.begin(), figures.end(), std::mem_fn(&Figure::plainFill))) {
    return drawing_->cache.paint(painter, state, bounds(), {}, {}, [&figures](cairo_t* cairo) {
      for (const Figure& figure : figures) render(cairo, figure);
    });
  }
  // Plain rectangles, such as the sheets behind dialogs, need no pixels of their own.
  for (const Figure& figure : figures) {
    PaintState faded = state;
    faded.alpha *= static_cast<float>(figure.plainFill()->alpha);
    if (faded.alpha > 0) painter.fillRect(faded, figure.box, figure.plainFill()->color);
  }
}

}  // namespace tillora
