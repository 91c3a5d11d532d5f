/*
 * Translates the children of an element into one SVG document and lets librsvg draw it. The writer
 * resolves the shorthands for placement, gradients, clipping and emoji, collecting shared
 * definitions apart from the body. Since the view is added just when the document is put together,
 * one translation can serve both for measuring and for drawing. Emoji pictures are kept for the
 * life of the program and shared between threads; the other state belongs to a single drawing.
 */
#include "tools/artpack/Drawing.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace tillora::artpack {
namespace {

// The colour font has one size of bitmap.
constexpr int kEmojiWidth = 136, kEmojiHeight = 128, kEmojiFontSize = 109;
// Room for what the measured outline leaves out: shadows, blurs and the strokes of text.
constexpr double kTrimMargin = 12;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// librsvg draws colour glyphs black, so they go through Pango and into the SVG as pictures.
std::string drawEmoji(const Node& node) {
  Image image(kEmojiWidth, kEmojiHeight);
  Canvas canvas(image);
  std::shared_ptr<PangoLayout> layout(pango_cairo_create_layout(canvas), g_object_unref);
  std::shared_ptr<PangoFontDescription> font(pango_font_description_from_string("Noto Color Emoji"),
                                             pango_font_description_free);
  pango_font_description_set_absolute_size(font.get(), kEmojiFontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), node.content().c_str(), -1);
  int width = 0;
  pango_layout_get_pixel_size(layout.get(), &width, nullptr);
  // Two emoji or ordinary letters miss the expected width, of which 2 pixels either way are
  // allowed.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || std::abs(width - kEmojiWidth) > 2) {
    node.fail("\"" + node.content() + "\" is not one glyph of the colour emoji font");
  }
  pango_cairo_show_layout(canvas, layout.get());
  Bytes png = image.png();
  std::shared_ptr<gchar> base64(g_base64_encode(png.data(), png.size()), g_free);
  return std::string("data:image/png;base64,") + base64.get();
}

std::string emojiUrl(const Node& node) {
  static std::mutex mutex;
  static std::map<std::string, std::string> urls;
  // Held while drawing too, so threads that need the same emoji draw it once. If drawing throws,
  // the entry stays empty and the next call tries again.
  std::lock_guard lock(mutex);
  std::string& url = urls[node.content()];
  if (url.empty()) url = drawEmoji(node);
  return url;
}

std::string attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + escapeXml(value) + "\"";
}

std::string attribute(std::string_view name, double value) { return attribute(name, toText(value)); }

// Writes the children of the given element, not the element itself, whose attributes are left to
// the caller.
class SvgWriter {
 public:
  explicit SvgWriter(const Node& parent) {
    for (const Node& child : parent.children) write(child);
  }

  std::string document(const Box& view) const {
    std::string viewBox = toText(view.x) + " " + toText(view.y) + " " + toText(view.width) + " " + toText(view.height);
    // Without "none", librsvg would keep the proportions and leave a thin border whenever the
    // whole pixels of the picture do not match the view exactly.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" preserveAspectRatio=\"none\" stroke-linejoin=\"round\" "
           "stroke-linecap=\"round\" color-interpolation-filters=\"sRGB\"" +
           attribute("font-family", kFontFamily) + attribute("viewBox", viewBox) + "><defs>" + definitions_ +
           "</defs>" + body_ + "</svg>";
  }

 private:
  void write(const Node& node) {
    // A node without a tag is plain text.
    if (node.tag.empty()) {
      body_ += escapeXml(node.text);
      return;
    }
    if (isOneOf(node.tag, "clip field press area action region atlas picture bitmap movie root sound")) {
      node.fail("<" + node.tag + "> cannot be part of a flat picture");
    }
    const bool isEmoji = node.tag == "emoji";
    const std::string tag = isEmoji ? "g" : node.tag;
    body_ += "<" + tag;
    // The other elements, such as rect and text, keep x and y as SVG's own attributes.
    writeAttributes(node, isOneOf(node.tag, "g emoji path circle ellipse line polyline polygon"));
    body_ += ">";
    if (isEmoji) {
      writeEmoji(node);
    } else {
      for (const Node& child : node.children) write(child);
    }
    body_ += "</" + tag + ">";
  }

  // The placement attributes are merely noted in the loop and written as one transform at the end,
  // so their order in the source does not matter.
  void writeAttributes(const Node& node, bool placeable) {
    bool placed = false;
    for (const auto& [name, value] : node.attributes) {
      if (placeable && isOneOf(name, "x y scale rotate transform")) {
        placed = true;
      } else if (name == "within") {
        // The clip path is read in the element's own coordinates, so it moves and turns with the
        // element.
        body_ += attribute("clip-path", "url(#" + define("clipPath", "", "<path" + attribute("d", value) + "/>") + ")");
      } else if (value.starts_with("linear(") || value.starts_with("radial(")) {
        body_ += attribute(name, "url(#" + defineGradient(node, value) + ")");
      } else if (node.tag == "rect" && isOneOf(name, "w h")) {
        body_ += attribute(name == "w" ? "width" : "height", value);
      } else {
        body_ += attribute(name, value);
      }
    }
    if (!placed) return;
    MovieMatrix m = placementOf(node);
    std::string transform = "matrix(";
    for (float value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) transform += " " + toText(value);
    // SVG applies the rightmost transform first, so the element's own transform acts before its
    // placement.
    body_ += attribute("transform", transform + ") " + node.get("transform"));
  }

  // An emoji is defined once in a document and then referred to. Its box runs from -68, -64, which
  // puts the centre at the origin and makes the scale work from there. `size` is the height: 64
  // gives a scale of 0.5.
  void writeEmoji(const Node& node) {
    std::string& id = emoji_[node.content()];
    if (id.empty()) {
      std::string box = attribute("x", -kEmojiWidth / 2) + attribute("y", -kEmojiHeight / 2) +
                        attribute("width", kEmojiWidth) + attribute("height", kEmojiHeight);
      // librsvg leaves pictures out when it measures a drawing, hence the clear rectangle.
      id = define("g", "",
                  "<rect fill-opacity=\"0\" stroke=\"none\"" + box + "/><image" + box +
                      attribute("href", emojiUrl(node)) + "/>");
    }
    std::string scale = "scale(" + toText(node.number("size") / kEmojiHeight) + ")";
    body_ += "<use" + attribute("href", "#" + id) + attribute("transform", scale) + "/>";
  }

  // "linear(#a, #b 0.3, #c)" runs downwards, or along an angle given first. "radial(...)" runs outwards.
  std::string defineGradient(const Node& node, const std::string& paint) {
    // Commas and the closing bracket separate the stops, so a colour cannot be written with
    // either.
    auto stops = split(std::string_view(paint).substr(paint.find('(') + 1), ",)");
    double angle = 90;
    if (!stops.empty() && (g_ascii_isdigit(stops[0][0]) || stops[0][0] == '-')) {
      // Reads a decimal point whatever the locale.
      angle = g_ascii_strtod(stops[0].c_str(), nullptr);
      stops.erase(stops.begin());
    }
    if (stops.size() < 2) node.fail("a gradient needs two colours: " + paint);
    std::string content;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      auto words = split(stops[i], " ");
      // Stops without an offset are spaced evenly by their position: three give 0, 0.5 and 1. The
      // check above keeps the divisor from being 0.
      std::string offset = words.size() > 1 ? words[1] : toText(1. * i / (stops.size() - 1));
      content += "<stop" + attribute("offset", offset) + attribute("stop-color", words[0]) + "/>";
    }
    if (paint.starts_with("radial")) return define("radialGradient", "", content);
    // The line runs through the middle of the shape's bounding box, which counts as 1 by 1. The
    // default of 90 degrees goes from 0.5, 0 to 0.5, 1, and an angle of 0 from left to right.
    double dx = std::cos(radians(angle)) / 2, dy = std::sin(radians(angle)) / 2;
    return define(
        "linearGradient",
        attribute("x1", 0.5 - dx) + attribute("y1", 0.5 - dy) + attribute("x2", 0.5 + dx) + attribute("y2", 0.5 + dy),
        content);
  }

  // Equal elements share one id. The key leaves out the id but ends in the closing tag, so
  // different kinds with the same content stay apart. Ids count up from "_0" and are unique within
  // one document.
  std::string define(const std::string& tag, const std::string& attributes, const std::string& content) {
    std::string element = attributes + ">" + content + "</" + tag + ">";
    auto [entry, isNew] = ids_.emplace(element, "_" + std::to_string(ids_.size()));
    if (isNew) definitions_ += "<" + tag + attribute("id", entry->second) + element;
    return entry->second;
  }

  std::string definitions_, body_;
  // Ids by the text of the definition, and by the emoji.
  std::map<std::string, std::string> ids_, emoji_;
};

// An SVG document whose picture is the part of the drawing inside `view`.
class Svg {
 public:
  Svg(const Node& node, const SvgWriter& drawing, const Box& view) : node_(node) {
    std::string text = drawing.document(view);
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error_);
    // On failure there is no handle, so the error must be thrown before one is stored.
    check();
    handle_.reset(handle, g_object_unref);
  }

  // What the drawing covers, also beyond the view, measured in views.
  Box outline() {
    // With a viewport of 1 by 1, a view of 1 by 1 unit makes the result come out in the drawing's
    // own units. drawTrimmed relies on this.
    RsvgRectangle viewport{0, 0, 1, 1}, ink{};
    rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport, &ink, nullptr, &error_);
    check();
    return {ink.x, ink.y, ink.width, ink.height};
  }

  Image draw(double width, double height) {
    Image image(width, height);
    // Uses the size that the image really has, so the drawing fills it to the edge.
    RsvgRectangle viewport{0, 0, 1. * image.width(), 1. * image.height()};
    rsvg_handle_render_document(handle_.get(), Canvas(image), &viewport, &error_);
    check();
    return image;
  }

 private:
  void check() {
    if (!error_) return;
    // Copied because clearing the error frees its message.
    std::string message = error_->message;
    g_clear_error(&error_);
    node_.fail(message);
  }

  const Node& node_;
  std::shared_ptr<RsvgHandle> handle_;
  GError* error_ = nullptr;
};

}  // namespace

Image drawSized(const Node& node, double density) {
  Box view{0, 0, node.number("w"), node.number("h")};
  if (view.width <= 0 || view.height <= 0) node.fail("w and h must be above 0");
  if (node.has("pivot")) {
    auto pivot = node.numbers("pivot", 2);
    // With w 100 and a pivot at 20, the view runs from -20 to 80, which puts the origin 20 units
    // from the left edge.
    view.x = -pivot[0];
    view.y = -pivot[1];
  }
  return Svg(node, SvgWriter(node), view).draw(view.width * density, view.height * density);
}

// Works in two passes: the outline gives a rough view, and the pixels actually drawn then give the
// exact cut. An outline at x 3.5 with width 20 gives a view from -9 with width 44.
TrimmedDrawing drawTrimmed(const Node& node, double density) {
  SvgWriter drawing(node);
  Box outline = Svg(node, drawing, {0, 0, 1, 1}).outline();
  Box view{std::floor(outline.x - kTrimMargin), std::floor(outline.y - kTrimMargin),
           std::ceil(outline.width + 2 * kTrimMargin), std::ceil(outline.height + 2 * kTrimMargin)};
  Image image = Svg(node, drawing, view).draw(view.width * density, view.height * density);
  Box ink = image.inkBox();
  // Turns pixels back into units: at density 2, ink starting at pixel 18 of a view from -9 lies at
  // 0.
  return {image.cropped(ink),
          {view.x + ink.x / density, view.y + ink.y / density, ink.width / density, ink.height / density}};
}

MovieMatrix placementOf(const Node& node) {
  std::vector<double> scale{1};
  // One number scales both directions, since front and back are then the same element; two scale x
  // and y apart.
  if (node.has("scale")) scale = node.numbers("scale", split(node.get("scale"), ", ").size() > 1 ? 2 : 1);
  double angle = radians(node.number("rotate", 0)), cos = std::cos(angle), sin = std::sin(angle);
  auto narrow = [](double value) { return static_cast<float>(value); };
  // Scales first, then turns, then shifts. A scale of "2 3" with a rotation of 90 gives a 0, b 2,
  // c -3 and d 0. Without any of the attributes this is the identity.
  return {narrow(cos * scale.front()), narrow(sin * scale.front()), narrow(-sin * scale.back()),
          narrow(cos * scale.back()),  narrow(node.number("x", 0)), narrow(node.number("y", 0))};
}

}  // namespace tillora::artpack
