/*
 * Builds a movie from an expanded source: dissolve flattens the nested groups of a frame into
 * items, frameOf merges plain drawings into bitmaps and places the live items, and symbolOf turns
 * each item's content into a symbol. Symbols are cached in known_ by the node's canonical text, so
 * equal content is stored once. Nested symbols are finished and added before the one that uses
 * them, and boundsOf relies on this while the movie is still being built. Depths can be assigned
 * only when all frames of a timeline exist.
 */
#include "tools/artpack/MovieBuilder.h"

#include <algorithm>
#include <list>
#include <map>

#include "tools/artpack/Drawing.h"
#include "tools/artpack/Expander.h"
#include "tools/artpack/Expression.h"

namespace tillora::artpack {
namespace {

constexpr double kDensity = 2;
constexpr float kPressedScale = 0.94f;

float single(double value) { return static_cast<float>(value); }

MovieRect toRect(const Box& box) { return {single(box.x), single(box.y), single(box.width), single(box.height)}; }

// Applies i first and then o. With o moving by 10 and i scaling by 2, x = 3 lands at 16.
MovieMatrix operator*(const MovieMatrix& o, const MovieMatrix& i) {
  return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
          o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Box transformed(const Box& box, const MovieMatrix& m) {
  // The four values are the corners' offsets from the mapped origin, so turned and mirrored boxes
  // work too. A quarter turn with b = 1 and c = -1 takes {0, 0, 10, 4} to {-4, 0, 4, 10}.
  auto [left, right] = std::minmax({0., m.a * box.width, m.c * box.height, m.a * box.width + m.c * box.height});
  auto [top, bottom] = std::minmax({0., m.b * box.width, m.d * box.height, m.b * box.width + m.d * box.height});
  return {m.a * box.x + m.c * box.y + m.tx + left, m.b * box.x + m.d * box.y + m.ty + top, right - left, bottom - top};
}

// Whether the element is a child of its own in the timeline.
bool isLive(const Node& node) {
  return isOneOf(node.tag, "clip field press area action") || !node.get("name").empty() || node.has("masks");
}

bool holdsLive(const Node& node) { return isLive(node) || std::ranges::any_of(node.children, holdsLive); }

// The group takes its file and line from the origin, so that faults in it point at the source.
Node groupOf(const Node& origin, std::vector<Node> children) {
  return {.tag = "g", .children = std::move(children), .file = origin.file, .line = origin.line};
}

std::uint32_t colorOf(const Node& node, std::string_view name, std::string_view fallback) {
  try {
    return toColor(node.get(name, fallback));
  } catch (const std::invalid_argument& error) {
    node.fail(error.what());
  }
}

MovieText textOf(const Node& field) {
  field.allowOnly("w h size color align leading bold multiline input password max glow glowWidth");
  std::string align = field.get("align", "left");
  if (!isOneOf(align, "left center right")) field.fail("align must be left, center or right");
  std::string text = field.content();
  // The two characters backslash and n in the source become a line break.
  for (std::size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
  double size = field.number("size", 22);
  return {.width = single(field.number("w")),
          .height = single(field.number("h", size * 1.2 + 6)),
          .text = text,
          .fontSize = single(size),
          .color = colorOf(field, "color", "#591806"),
          .align = align == "left"     ? MovieTextAlign::Left
                   : align == "center" ? MovieTextAlign::Center
                                       : MovieTextAlign::Right,
          .leading = single(field.number("leading", 0)),
          .bold = field.flag("bold"),
          .multiline = field.flag("multiline"),
          .input = field.flag("input"),
          .password = field.flag("password"),
          .maxChars = static_cast<std::uint32_t>(std::clamp(field.number("max", 0), 0., 1e6)),
          .glowWidth = single(field.has("glow") ? field.number("glowWidth", 2) : 0),
          .glowColor = colorOf(field, "glow", "#000")};
}

// Gives every child one depth for the whole timeline, so that it stays the same instance from frame to frame.
// On entry a mask's clipDepth is the number of children it clips.
void assignDepths(std::vector<MovieFrame>& frames) {
  struct Layer {
    MovieSymbolId symbol;
    std::string name;
    std::vector<MoviePlacement*> placements;
  };
  std::list<Layer> layers;
  for (MovieFrame& frame : frames) {
    auto next = layers.begin();
    for (MoviePlacement& placement : frame.placements) {
      // The search starts after the previous match, so each frame keeps its own order and a symbol
      // placed twice gets two layers. Frames A B and A C B give layers A C B, with C inserted
      // before B. Frames A B and B A give A B A, so A changes depth there.
      auto layer = std::find_if(next, layers.end(), [&](const Layer& known) {
        return known.symbol == placement.symbol && known.name == placement.name;
      });
      if (layer == layers.end()) layer = layers.insert(next, {placement.symbol, placement.name});
      layer->placements.push_back(&placement);
      next = std::next(layer);
    }
  }
  std::int32_t depth = 0;
  for (Layer& layer : layers) {
    ++depth;
    for (MoviePlacement* placement : layer.placements) placement->depth = depth;
  }
  for (MovieFrame& frame : frames) {
    auto& all = frame.placements;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Turns the count into the depth of the last clipped child, or of the frame's last child if
      // the count runs past the end. A first child with count 2, in a frame with depths 1, 3 and
      // 4, gets 4. This needs every depth to be set already.
      if (all[i].clipDepth) all[i].clipDepth = all[std::min(i + *all[i].clipDepth, all.size() - 1)].depth;
    }
  }
}

class Builder {
 public:
  MovieFile build(const Node& source) {
    movie_.width = single(source.number("w", 0));
    movie_.height = single(source.number("h", 0));
    movie_.frameRate = single(source.number("fps", 24));
    for (const Node& child : source.children) {
      if (child.tag == "root") {
        movie_.root = timeline(child);
      } else if (isOneOf(child.tag, "clip bitmap")) {
        Node symbol = child;
        // The export name must not become part of the cache key, and timeline would refuse it as
        // an attribute.
        symbol.erase("name");
        movie_.exports.push_back({child.required("name"), symbolOf(symbol)});
      } else {
        child.fail("a movie holds only <clip>, <bitmap> and <root>");
      }
    }
    return std::move(movie_);
  }

 private:
  // One element of a frame, with the unnamed groups around it dissolved.
  struct Item {
    Node node;
    MovieMatrix outer;
    double alpha = 1;
  };

  // A group without live content stays whole. Otherwise its live items leave it and carry its
  // placement and opacity along, while each drawing is wrapped in a copy of the group and so keeps
  // its attributes. Inner groups are dissolved first, so the outer ones multiply from the left.
  static std::vector<Item> dissolve(const std::vector<Node>& nodes) {
    std::vector<Item> items;
    for (const Node& node : nodes) {
      if (isLive(node) || !holdsLive(node)) {
        items.push_back({node});
        continue;
      }
      // Only x, y, scale and rotate can be passed on to a live child, so any other kind of parent
      // is refused.
      if (node.tag != "g" || node.has("transform")) node.fail("place named children with x, y, scale and rotate");
      for (Item& item : dissolve(node.children)) {
        if (isLive(item.node)) {
          item.outer = placementOf(node) * item.outer;
          item.alpha *= node.number("opacity", 1);
        } else {
          Node group = node.withoutChildren();
          group.children.push_back(std::move(item.node));
          item.node = std::move(group);
        }
        items.push_back(std::move(item));
      }
    }
    return items;
  }

  MovieSymbolId add(MovieSymbol symbol) {
    movie_.symbols.push_back(std::move(symbol));
    return static_cast<MovieSymbolId>(movie_.symbols.size() - 1);
  }

  // The symbol is made before it is added, and making it may add others, so a symbol's id is
  // higher than the ids it builds on.
  MovieSymbolId once(const std::string& key, const auto& make) {
    auto known = known_.find(key);
    return known != known_.end() ? known->second : known_.emplace(key, add(make())).first->second;
  }

  MovieSymbolId symbolOf(const Node& node) {
    // A group around nothing but a button is that button.
    if (isOneOf(node.tag, "g clip") && !node.has("frames")) {
      // A clip's children are its keyframes, and without frames there is exactly one, whose
      // children are the real body.
      const auto& body = node.tag == "clip" ? node.children[0].children : node.children;
      if (body.size() == 1 && body[0].tag == "press" && body[0].attributes.empty()) return symbolOf(body[0]);
    }
    return once(node.canonical(), [&]() -> MovieSymbol {
      if (node.tag == "field") return textOf(node);
      if (node.tag == "press") return button(node);
      if (node.tag == "clip") return timeline(node);
      if (node.tag == "bitmap")
        return MovieBitmap{toRect({0, 0, node.number("w"), node.number("h")}), drawSized(node, 1).png()};
      if (node.tag == "area")
        return still({.symbol = add(MovieBitmap{toRect({0, 0, node.number("w"), node.number("h")})})});
      // Anything else becomes a sprite of one frame. The callers have taken away the name and
      // masks, so frameOf looks into a group here instead of placing it as a live child.
      MovieSprite sprite{.frames = {frameOf({node})}};
      assignDepths(sprite.frames);
      return sprite;
    });
  }

  static MovieSprite still(MoviePlacement placement) { return {.frames = {{.placements = {std::move(placement)}}}}; }

  MovieSymbolId flattened(const Node& group) {
    // The prefix keeps the bitmap of a group apart from the sprite that symbolOf may make of the
    // same group.
    return once("flat" + group.canonical(), [&] {
      TrimmedDrawing drawing = drawTrimmed(group, kDensity);
      return drawing.box.width > 0 ? MovieBitmap{toRect(drawing.box), drawing.image.png()} : MovieBitmap{};
    });
  }

  MovieButton button(const Node& press) {
    Node face = groupOf(press, press.children);
    MovieSymbolId up = symbolOf(face);
    Box box = boundsOf(movie_, up);
    MovieMatrix shrink{.a = kPressedScale,
                       .d = kPressedScale,
                       .tx = single(box.x + box.width / 2) * (1 - kPressedScale),
                       .ty = single(box.y + box.height / 2) * (1 - kPressedScale) + 1};
    MovieSymbolId down = add(still({.symbol = up, .matrix = shrink}));
    // The added attribute changes the canonical text, so the grey face becomes a symbol of its
    // own.
    face.set("filter", "grayscale(1)");
    return {up, down, symbolOf(face)};
  }

  MovieSprite timeline(const Node& clip) {
    clip.allowOnly("frames play grid");
    MovieSprite sprite;
    for (const Node& keyframe : clip.children) sprite.frames.push_back(frameOf(keyframe.children));
    assignDepths(sprite.frames);
    for (const MovieFrame& frame : sprite.frames) {
      for (const MovieAction& action : frame.actions) {
        // Checked once all frames are built, so a goto may point forward. Frames count from 1,
        // which makes the last one equal to the size.
        if (action.frame > sprite.frames.size()) clip.fail("goto names a frame that the clip does not have");
      }
    }
    std::string play = clip.get("play", "no");
    if (!isOneOf(play, "no once loop")) clip.fail("play must be no, once or loop");
    // A default action ends up on the first frame for "no" and on the last for "once", behind that
    // frame's own actions. A single frame needs none.
    if (play != "loop" && sprite.frames.size() > 1)
      (play == "no" ? sprite.frames.front() : sprite.frames.back()).actions.push_back({});
    if (clip.has("grid")) {
      auto grid = clip.numbers("grid", 4);
      sprite.scale9Grid = toRect({grid[0], grid[1], grid[2], grid[3]});
    }
    return sprite;
  }

  MovieFrame frameOf(const std::vector<Node>& nodes) {
    MovieFrame frame;
    std::vector<Node> drawing;
    // Neighbouring drawings share one bitmap. It is emitted before each live item to keep the
    // stacking order; an action does not interrupt the run.
    auto flush = [&] {
      if (!drawing.empty()) frame.placements.push_back({.symbol = flattened(groupOf(drawing[0], drawing))});
      drawing.clear();
    };
    // Above a named child each drawing stays apart, lest one wide, mostly clear bitmap take that child's touches.
    bool aboveNamed = false;
    for (Item& item : dissolve(nodes)) {
      if (item.node.tag == "action") {
        addActions(item.node, frame);
      } else if (isLive(item.node)) {
        flush();
        // A mask counts as well, so its count of following children is not upset by merged
        // drawings. Two drawings, a named clip and two more drawings give four placements: one,
        // the clip, and two.
        aboveNamed |= item.node.has("name") || item.node.has("masks");
        frame.placements.push_back(placement(std::move(item)));
      } else {
        drawing.push_back(std::move(item.node));
        if (aboveNamed) flush();
      }
    }
    flush();
    return frame;
  }

  MoviePlacement placement(Item item) {
    Node& node = item.node;
    MoviePlacement placement{.name = node.get("name"),
                             .matrix = item.outer * placementOf(node),
                             .alpha = single(item.alpha * node.number("opacity", 1)),
                             .visible = node.flag("visible", true)};
    if (node.has("masks")) placement.clipDepth = static_cast<std::int32_t>(std::clamp(node.number("masks"), 1., 1e6));
    // Removed after being read, so that equal content in different places shares one symbol and
    // the checks for allowed attributes pass.
    for (const std::string& name : split(kPlacingAttributes, " ")) node.erase(name);
    placement.symbol = symbolOf(node);
    return placement;
  }

  // The event comes before the jump or stop in the list. Without a label the frame keeps the one
  // it has, and a goto below 1 means frame 1; timeline checks the upper end.
  static void addActions(const Node& node, MovieFrame& frame) {
    using Kind = MovieAction::Kind;
    frame.label = node.get("label", frame.label);
    if (node.has("event")) frame.actions.push_back({.kind = Kind::RaiseEvent, .event = node.get("event")});
    if (node.has("goto")) {
      auto target = static_cast<std::uint32_t>(std::clamp(node.number("goto"), 1., 1e6));
      frame.actions.push_back({node.flag("stop") ? Kind::GotoAndStop : Kind::GotoAndPlay, target});
    } else if (node.flag("stop")) {
      frame.actions.push_back({Kind::Stop});
    }
  }

  MovieFile movie_;
  // Values are positions in movie_.symbols, so symbols may be appended but not removed or
  // reordered.
  std::map<std::string, MovieSymbolId> known_;
};

}  // namespace

MovieFile buildMovie(const Node& movie) { return Builder().build(movie); }

// A button is measured by its up face and a sprite by its first frame alone, so every sprite must
// have a frame.
Box boundsOf(const MovieFile& movie, MovieSymbolId id) {
  const MovieSymbol& symbol = movie.symbols[id];
  if (const auto* bitmap = std::get_if<MovieBitmap>(&symbol)) {
    return {bitmap->bounds.x, bitmap->bounds.y, bitmap->bounds.width, bitmap->bounds.height};
  }
  if (const auto* text = std::get_if<MovieText>(&symbol)) return {0, 0, text->width, text->height};
  if (const auto* button = std::get_if<MovieButton>(&symbol)) return boundsOf(movie, button->up);
  return boundsOf(movie, std::get<MovieSprite>(symbol).frames[0]);
}

// Hidden children count too, and a frame with no children gives a box of no size.
Box boundsOf(const MovieFile& movie, const MovieFrame& frame) {
  Box bounds;
  for (const MoviePlacement& child : frame.placements) {
    bounds = bounds.united(transformed(boundsOf(movie, child.symbol), child.matrix));
  }
  return bounds;
}

}  // namespace tillora::artpack
