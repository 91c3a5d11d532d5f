/*
 * Gathers captioned pictures of chosen products and lays them out on one sheet. Regions and
 * pictures are drawn straight from their nodes, while movies are first built and then painted
 * frame by frame from the built symbols. Pictures are drawn at the zoom as they are added, so
 * drawing the sheet just arranges finished images. Captions and movie fields share the same text
 * drawing.
 */
#include "tools/artpack/ContactSheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>

#include "tools/artpack/Atlas.h"
#include "tools/artpack/Drawing.h"
#include "tools/artpack/MovieBuilder.h"

namespace tillora::artpack {
namespace {

constexpr double kSheetWidth = 1500, kGap = 10, kCaptionHeight = 16, kCaptionSize = 11;
constexpr std::size_t kMaxFramesShown = 10;
// Left free on each side of a text: a field 100 wide breaks its lines at 96.
constexpr double kTextGutter = 2;
constexpr std::uint32_t kSheetColor = 0x7c9a6e, kCellColor = 0x8fae80, kHintColor = 0x2255dd;

std::shared_ptr<PangoLayout> layOutText(Canvas& canvas, const MovieText& text) {
  std::shared_ptr<PangoLayout> layout(pango_cairo_create_layout(canvas), g_object_unref);
  std::shared_ptr<PangoFontDescription> font(pango_font_description_from_string(kFontFamily),
                                             pango_font_description_free);
  // Absolute sizes are in drawing units times PANGO_SCALE, not in points, so the screen's
  // resolution has no effect.
  pango_font_description_set_absolute_size(font.get(), text.fontSize * PANGO_SCALE);
  if (text.bold) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_width(layout.get(), pango_units_from_double(text.width - 2 * kTextGutter));
  pango_layout_set_spacing(layout.get(), pango_units_from_double(text.leading));
  // The cast needs `align` to follow Pango's numbering: 0 left, 1 centre, 2 right.
  pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(text.align));
  if (!text.multiline) pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
  pango_layout_set_text(layout.get(), text.text.c_str(), -1);
  return layout;
}

void drawText(Canvas& canvas, const MovieText& text, double x, double y) {
  cairo_move_to(canvas, x + kTextGutter, y + kTextGutter);
  pango_cairo_layout_path(canvas, layOutText(canvas, text).get());
  cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  // A stroke lies half inside the outline. A glow of 3 is stroked 6 wide, and the fill drawn
  // afterwards covers the inner 3.
  cairo_set_line_width(canvas, 2 * text.glowWidth);
  canvas.setColor(text.glowColor);
  cairo_stroke_preserve(canvas);
  canvas.setColor(text.color);
  cairo_fill(canvas);
}

// Shows a frame much as the game will. Fields and clear areas are tinted, and an empty field shows its name.
class FramePainter {
 public:
  FramePainter(const MovieFile& movie, Canvas& canvas) : movie_(movie), canvas_(canvas) {}

  void draw(const MovieFrame& frame) {
    const MoviePlacement* mask = nullptr;
    for (const MoviePlacement& child : frame.placements) {
      const MovieMatrix& m = child.matrix;
      // A mask acts on the placements after it in the list, up to its clip depth: with 5, a child
      // at depth 5 is clipped and one at 6 is not. A later mask replaces it. It is noted before
      // the checks below, so a hidden mask still clips.
      if (child.clipDepth) mask = &child;
      // A matrix without an inverse would put the cairo context into an error state, and
      // everything drawn afterwards would be lost.
      if (child.clipDepth || !child.visible || m.a * m.d == m.b * m.c) continue;
      cairo_save(canvas_);
      if (mask && child.depth <= *mask->clipDepth) {
        // Clips to the box around the mask, not its shape. This comes before the child's own
        // matrix, as the box is in the frame's coordinates.
        Box window = boundsOf(movie_, MovieFrame{.placements = {*mask}});
        cairo_rectangle(canvas_, window.x, window.y, window.width, window.height);
        cairo_clip(canvas_);
      }
      cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
      cairo_transform(canvas_, &matrix);
      // The group fades the child as one picture. Fading its parts singly would let them show
      // through each other where they overlap.
      if (child.alpha < 1) cairo_push_group(canvas_);
      draw(child.symbol, child.name);
      if (child.alpha < 1) {
        cairo_pop_group_to_source(canvas_);
        cairo_paint_with_alpha(canvas_, child.alpha);
      }
      cairo_restore(canvas_);
    }
  }

 private:
  // A sprite is shown by its first frame, so it must have one. A button passes its own name on,
  // for a field used as its up state.
  void draw(MovieSymbolId id, const std::string& name) {
    const MovieSymbol& symbol = movie_.symbols[id];
    if (const auto* sprite = std::get_if<MovieSprite>(&symbol)) return draw(sprite->frames[0]);
    if (const auto* button = std::get_if<MovieButton>(&symbol)) return draw(button->up, name);
    const auto* bitmap = std::get_if<MovieBitmap>(&symbol);
    if (bitmap && !bitmap->png.empty()) return canvas_.draw(Image::fromPng(bitmap->png), boundsOf(movie_, id));
    canvas_.fill(boundsOf(movie_, id), kHintColor, 0.1);
    if (bitmap) return;
    // A copy, so that filling in the name leaves the movie as it was.
    MovieText text = std::get<MovieText>(symbol);
    if (text.text.empty()) text.text = name;
    drawText(canvas_, text, 0, 0);
  }

  const MovieFile& movie_;
  Canvas& canvas_;
};

}  // namespace

void ContactSheet::add(const Product& product, const std::function<bool(const std::string&)>& wanted) {
  const Node& node = product.node;
  const std::string fileName = std::filesystem::path(product.paths[0]).filename();
  // A match on the first path, its file name or the source file takes the whole product; otherwise
  // its children are chosen by name.
  const bool whole = wanted(product.paths[0]) || wanted(fileName) || wanted(*node.file);
  if (node.tag == "picture" && whole)
    entries_.push_back({fileName, drawSized(node, zoom_ * node.number("density", 1))});
  if (!isOneOf(node.tag, "atlas movie")) return;
  Node chosen = node.withoutChildren();
  for (const Node& child : node.children) {
    if (whole || wanted(child.get("name"))) chosen.children.push_back(child);
  }
  if (node.tag == "movie") return addMovie(chosen, fileName);
  for (const Node& region : chosen.children) entries_.push_back({region.get("name"), drawSized(region, zoom_)});
}

void ContactSheet::addMovie(const Node& source, const std::string& name) {
  MovieFile movie = buildMovie(source);
  addTimeline(movie, movie.root, name);
  for (const MovieExport& entry : movie.exports) {
    const auto* sprite = std::get_if<MovieSprite>(&movie.symbols[entry.symbol]);
    // A symbol without a timeline is wrapped in a sprite of one frame, so that addTimeline can
    // draw it.
    addTimeline(movie, sprite ? *sprite : MovieSprite{.frames = {{.placements = {{.symbol = entry.symbol}}}}},
                entry.name);
  }
}

void ContactSheet::addTimeline(const MovieFile& movie, const MovieSprite& sprite, const std::string& name) {
  const std::size_t count = sprite.frames.size(), shown = std::min(count, kMaxFramesShown);
  for (std::size_t i = 0; i < shown; ++i) {
    // Spreads the choice evenly from first to last frame: of 25 frames, 10 are shown, with indexes
    // 0, 2, 5 and so on up to 24. A single frame is handled apart to avoid dividing by 0.
    std::size_t index = shown == 1 ? 0 : i * (count - 1) / (shown - 1);
    const MovieFrame& frame = sprite.frames[index];
    if (frame.placements.empty()) continue;
    Box box = boundsOf(movie, frame);
    Image image(box.width * zoom_, box.height * zoom_);
    Canvas canvas(image);
    cairo_scale(canvas, zoom_, zoom_);
    // Follows the scale, so the shift is in movie units. The corner of the box lands on pixel 0,
    // 0.
    cairo_translate(canvas, -box.x, -box.y);
    FramePainter(movie, canvas).draw(frame);
    entries_.push_back({count == 1 ? name : name + " " + std::to_string(index + 1) + " " + frame.label, image});
  }
}

Image ContactSheet::draw() const {
  std::vector<Box> cells;
  for (const auto& [caption, image] : entries_) {
    // The caption's width is estimated from its bytes: "coin" needs 4 * 6.5 + 6 = 32.
    cells.push_back({0, 0, std::max(1. * image.width(), 6.5 * caption.size() + 6), image.height() + kCaptionHeight});
  }
  std::vector<Box*> inOrder;
  // Pointers are taken once the vector is full, because growing it would leave them dangling.
  // shelve places the cells through them, and cells[i] stays the cell of entries_[i].
  for (Box& cell : cells) inOrder.push_back(&cell);
  Box covered = shelve(inOrder, kSheetWidth, kGap);
  Image sheet(covered.width, covered.height);
  Canvas canvas(sheet);
  canvas.fill(covered, kSheetColor);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& [caption, image] = entries_[i];
    Box box{cells[i].x, cells[i].y + kCaptionHeight, 1. * image.width(), 1. * image.height()};
    canvas.fill(box, kCellColor);
    canvas.draw(image, box);
    drawText(canvas, {.width = static_cast<float>(cells[i].width + kGap), .text = caption, .fontSize = kCaptionSize},
             cells[i].x, cells[i].y);
  }
  return sheet;
}

}  // namespace tillora::artpack
