/*
 * Expands parsed art sources in two phases: the constructor gathers the lets and templates of
 * every source, then expandSource rewrites one root at a time. At the centre, expandNode resolves
 * a node's text and attributes in the current scope and picks a handler by tag, and the handlers
 * come back to it through expandChildren. A Context carries scope, folder, slot and template depth
 * down this recursion by value, while finished nodes are appended to an out list. Folders hold
 * pointers into the sources, so these must outlive the Expander.
 */
#include "tools/artpack/Expander.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "tools/artpack/Expression.h"

namespace tillora::artpack {
namespace {

constexpr std::string_view kKitFolder = "kit";
constexpr int kMaxDepth = 100;
constexpr double kMaxRepeats = 10'000;

// These are also names that no template may take, since findTemplate is asked before this list.
constexpr std::string_view kPlainElements =
    "atlas region picture bitmap movie root sound voice file clip field press area action emoji "
    "g path rect circle ellipse line polyline polygon text tspan defs use linearGradient radialGradient stop clipPath "
    "mask pattern filter";

bool isPlainElement(const std::string& tag) { return isOneOf(tag, kPlainElements) || tag.starts_with("fe"); }

// Only the last folder name counts, so a/kit/x and b/kit/y share one Folder.
std::string folderOf(const Node& node) { return std::filesystem::path(*node.file).parent_path().filename(); }

class Expander {
 public:
  explicit Expander(const std::vector<Node>& sources) {
    // The kit goes first because a let elsewhere is worked out at once and may use kit names
    // through its outer scope.
    for (const Node& source : sources) {
      if (source.tag != "art") source.fail("the root element must be <art>");
      if (folderOf(source) == kKitFolder) declare(source);
    }
    for (const Node& source : sources) {
      if (folderOf(source) != kKitFolder) declare(source);
    }
  }

  Node expandSource(const Node& source) {
    Node root = source.withoutChildren();
    const Folder& folder = folders_[folderOf(source)];
    for (const Node& child : source.children) {
      if (!isOneOf(child.tag, "template let")) expandNode(child, {&folder.scope, &folder}, root.children);
    }
    return root;
  }

 private:
  using Nodes = std::vector<Node>;

  // What the sources of one folder share.
  struct Folder {
    Scope scope;
    std::map<std::string, const Node*> templates;
  };

  // Points at scopes on the callers' stack, so a Context must not be kept beyond the call it is
  // passed to.
  struct Context {
    const Scope* scope;
    const Folder* folder;
    const Nodes* slot = nullptr;
    int depth = 0;

    Context with(const Scope& inner) const { return {&inner, folder, slot, depth}; }
  };

  // Lets are evaluated here in order, so each sees those before it, and a repeated name replaces
  // the earlier value. Templates are only recorded; their bodies are expanded at each use.
  void declare(const Node& source) {
    std::string name = folderOf(source);
    Folder& folder = folders_[name];
    if (name != kKitFolder) folder.scope.outer = &kit().scope;
    for (const Node& child : source.children) {
      if (child.tag == "let") define(child, folder.scope);
      if (child.tag != "template") continue;
      const std::string& id = child.required("id");
      if (isOneOf(id, kPlainElements) || isOneOf(id, "for if frame let slot")) child.fail("<" + id + "> is built in");
      auto [first, isNew] = folder.templates.emplace(id, &child);
      if (!isNew) child.fail("the template " + id + " is already defined at " + first->second->where());
    }
  }

  Folder& kit() { return folders_[std::string(kKitFolder)]; }

  // Gives faults in expressions their place.
  static auto at(const Node& node, const auto& work) {
    try {
      return work();
    } catch (const std::invalid_argument& error) {
      node.fail(error.what());
    }
  }

  static void define(const Node& let, Scope& scope) {
    at(let, [&] {
      // The right side is worked out before the entry exists, so x="{x + 1}" can read x from an
      // outer scope.
      for (const auto& [name, value] : let.attributes) scope.values[name] = interpolate(value, scope);
    });
  }

  static Node resolve(const Node& node, const Scope& scope) {
    Node resolved = node.withoutChildren();
    at(node, [&] {
      resolved.text = interpolate(node.text, scope);
      for (auto& [name, value] : resolved.attributes) value = interpolate(value, scope);
    });
    return resolved;
  }

  // A let reaches later siblings and what is inside them, but nothing outside this parent, since
  // it is written to a scope local to the call.
  void expandChildren(const Node& parent, Context context, Nodes& out) {
    Scope local{context.scope};
    for (const Node& child : parent.children) {
      if (child.tag == "let") {
        define(child, local);
      } else {
        expandNode(child, context.with(local), out);
      }
    }
  }

  // The source keeps the raw children, while node has resolved attributes and no children.
  // Handlers need both, because children are resolved in scopes that do not exist yet, such as one
  // per loop round.
  void expandNode(const Node& source, Context context, Nodes& out) {
    Node node = resolve(source, *context.scope);
    if (node.tag.empty()) {
      out.push_back(std::move(node));
    } else if (node.tag == "slot") {
      if (context.slot) out.insert(out.end(), context.slot->begin(), context.slot->end());
    } else if (node.tag == "if") {
      // The attribute has been through interpolate and is then evaluated as an expression of its
      // own, so test="n > 2" needs no braces.
      bool holds = at(node, [&] { return isTrue(evaluate(node.required("test"), *context.scope)); });
      if (holds) expandChildren(source, context, out);
    } else if (node.tag == "for") {
      expandLoop(source, node, context, out);
    } else if (node.tag == "frame") {
      expandFrame(source, node, context, out);
    } else if (isOneOf(node.tag, "clip root")) {
      out.push_back(expandTimeline(source, std::move(node), context));
    } else if (node.tag == "region" && node.has("frames")) {
      expandRegionFrames(source, node, context, out);
    } else if (auto [definition, home] = findTemplate(node.tag, *context.folder); definition) {
      expandTemplate(source, node, *definition, *home, context, out);
    } else if (isPlainElement(node.tag)) {
      expandChildren(source, context, node.children);
      out.push_back(std::move(node));
    } else {
      node.fail("unknown element <" + node.tag + ">");
    }
  }

  // A template of the same folder, of the kit, or, written `folder.id`, of another folder.
  std::pair<const Node*, const Folder*> findTemplate(const std::string& tag, const Folder& own) {
    std::size_t dot = tag.find('.');
    // An unknown folder name gets an empty Folder here, so the search goes on to the kit. Adding
    // to the map leaves pointers to other Folders valid.
    const Folder* first = dot == tag.npos ? &own : &folders_[tag.substr(0, dot)];
    for (const Folder* folder : {first, &std::as_const(kit())}) {
      // Without a dot, npos + 1 wraps to 0 and the whole tag is looked up.
      auto found = folder->templates.find(tag.substr(dot + 1));
      if (found != folder->templates.end()) return {found->second, folder};
    }
    return {};
  }

  void expandTemplate(const Node& source, const Node& use, const Node& definition, const Folder& home, Context context,
                      Nodes& out) {
    if (context.depth > kMaxDepth) use.fail("the template " + use.tag + " uses itself without end");
    Node slot;
    // The content is expanded in the caller's scope and folder, so it sees the caller's names and
    // not the template's parameters.
    expandChildren(source, context, slot.children);

    Node group = use.withoutChildren();
    group.tag = "g";
    // The outer scope is that of the template's folder, so the caller's names, such as a loop
    // variable, reach the body only as parameters.
    Scope parameters{&home.scope, {{"content", slot.content()}}};
    for (const auto& [name, fallback] : definition.attributes) {
      if (name == "id") continue;
      // A fallback of "?" marks a parameter that must be given; required is called here to raise
      // the fault.
      if (!use.has(name) && fallback == "?") use.required(name);
      parameters.values[name] =
          use.has(name) ? use.get(name) : at(use, [&] { return interpolate(fallback, parameters); });
      // What the template takes as a parameter no longer places the group.
      group.erase(name);
    }
    for (const auto& [name, value] : group.attributes) {
      if (!isOneOf(name, kPlacingAttributes) && name != "filter") {
        use.fail("<" + use.tag + "> has no attribute " + name + " (see " + definition.where() + ")");
      }
    }

    try {
      // With no attributes left there is nothing to place, and the body goes straight to out. The
      // test after the try block must agree with this one.
      expandChildren(definition, {&parameters, &home, &slot.children, context.depth + 1},
                     group.attributes.empty() ? out : group.children);
    } catch (const SourceError& error) {
      throw SourceError(error.what() + ("\n  used at " + use.where()));
    }
    if (!group.attributes.empty()) out.push_back(std::move(group));
  }

  void expandLoop(const Node& source, const Node& loop, Context context, Nodes& out) {
    loop.allowOnly("each in from to");
    auto names = split(loop.required("each"), ", ");
    std::vector<std::string> rows;
    if (loop.has("in")) {
      rows = split(loop.get("in"), names.size() == 1 ? "; " : ";");
    } else {
      double from = loop.number("from", 0), to = loop.number("to");
      if (to - from > kMaxRepeats) loop.fail("too many repeats");
      // Both ends are included: from 1 to 3 gives three rows, and a from above to gives none.
      for (double i = from; i <= to; ++i) rows.push_back(toText(i));
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
      // With each="k, n" and in="a,1;b,2" the first round has k=a, n=1 and index=0, the second
      // k=b, n=2 and index=1.
      auto cells = names.size() == 1 ? std::vector{rows[index]} : split(rows[index], ",");
      if (cells.size() != names.size()) loop.fail("the row \"" + rows[index] + "\" does not match " + loop.get("each"));
      Scope scope{context.scope, {{"index", std::to_string(index)}}};
      for (std::size_t i = 0; i < names.size(); ++i) scope.values[names[i]] = cells[i];
      expandChildren(source, context.with(scope), out);
    }
  }

  void forEachFrame(const Node& source, const Node& node, Context context, const auto& take) {
    double count = node.number("frames", 1);
    if (count < 1 || count > kMaxRepeats) node.fail("frames is out of range");
    for (int index = 0; index < count; ++index) {
      Scope scope{context.scope};
      // Dividing by the double count keeps the fraction: four frames give t = 0, 0.25, 0.5 and
      // 0.75, never 1. Without a frames attribute an enclosing clip's frame and t stay visible.
      if (node.has("frames")) scope.values = {{"frame", toText(index + 1)}, {"t", toText(index / count)}};
      Nodes body;
      expandChildren(source, context.with(scope), body);
      take(index, std::move(body));
    }
  }

  Node expandTimeline(const Node& source, Node clip, Context context) {
    // The loop reads this same clip while the callback appends to it, which works because only its
    // children change.
    forEachFrame(source, clip, context, [&](int, Nodes body) {
      clip.children.push_back({.tag = "keyframe", .children = std::move(body), .file = clip.file, .line = clip.line});
    });
    return clip;
  }

  void expandRegionFrames(const Node& source, const Node& region, Context context, Nodes& out) {
    forEachFrame(source, region, context, [&](int index, Nodes body) {
      Node& frame = out.emplace_back(region);
      frame.erase("frames");
      // Names count from 0 although frame counts from 1: "run" with three frames gives run_0,
      // run_1 and run_2.
      frame.set("name", region.required("name") + "_" + std::to_string(index));
      frame.children = std::move(body);
    });
  }

  // <frame n="2-4,7"> holds what only those frames show. Its label and actions belong to the first of them.
  void expandFrame(const Node& source, const Node& frame, Context context, Nodes& out) {
    frame.allowOnly("n label stop goto event");
    const std::string* current = context.scope->find("frame");
    if (!current) frame.fail("<frame> must be inside a clip or region with frames=\"...\"");
    double number = toNumber(*current);
    auto ranges = split(frame.required("n"), ", ");
    bool shows = std::ranges::any_of(ranges, [&](const std::string& range) {
      std::size_t dash = range.find('-');
      return at(frame, [&] {
        // For a lone "7" find gives npos, so both substr calls return "7" and the range is one
        // frame wide.
        return toNumber(range.substr(0, dash)) <= number && number <= toNumber(range.substr(dash + 1));
      });
    });
    if (!shows) return;
    // Anything besides n makes an action, once, on the frame that starts the first range as
    // written. In "7,2-4" that is frame 7.
    if (frame.attributes.size() > 1 && ranges[0].substr(0, ranges[0].find('-')) == *current) {
      out.emplace_back(frame).tag = "action";
    }
    expandChildren(source, context, out);
  }

  std::map<std::string, Folder> folders_;
};

}  // namespace

std::vector<Node> expand(const std::vector<Node>& sources) {
  Expander expander(sources);
  std::vector<Node> roots;
  for (const Node& source : sources) roots.push_back(expander.expandSource(source));
  return roots;
}

}  // namespace tillora::artpack
