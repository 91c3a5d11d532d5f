#include "tools/play/Screen.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"

namespace tillora::play {
namespace {

// Journeys give points on this screen; on any other they move with its width and height.
constexpr double kWrittenWidth = 1280, kWrittenHeight = 720;
// The fractions of an object's width and height at which a finger is tried, from the middle outward.
constexpr double kSpots[] = {0.5, 0.3, 0.7, 0.1, 0.9};

// Its name, or failing that its class in angle brackets.
std::string labelOf(const DisplayObject& object) {
  if (!object.name().empty()) return object.name();
  const std::unique_ptr<char, void (*)(void*)> type(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
  return fmt::format("<{}>",
                     replaceAll(replaceAll(type ? type.get() : "", "tillora::", ""), "(anonymous namespace)::", ""));
}

bool isRoot(const DisplayObject* object) { return object == &stage() || object == &stage().gpuStage(); }

std::string pathOf(const DisplayObject* object) {
  std::string path;
  for (; object && !isRoot(object); object = object->parent())
    path = labelOf(*object) + (path.empty() ? "" : "/") + path;
  return path.empty() ? "nothing" : path;
}

// A step of a path names one object, or any of several with "|" between their names.
bool isNamed(const DisplayObject& object, std::string_view names) {
  for (size_t start = 0;;) {
    const size_t end = names.find('|', start);
    if (names.substr(start, end - start) == object.name()) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

// X,Y as the journey wrote it.
std::optional<Point> writtenPoint(const std::string& text) {
  const std::vector<std::string> numbers = split(text, ",");
  if (numbers.size() != 2 || numbers[0].empty() || numbers[1].empty()) return std::nullopt;
  const Point point(parseNumber(numbers[0]), parseNumber(numbers[1]));
  return std::isfinite(point.x + point.y) ? std::optional(point) : std::nullopt;
}

// The steps of a path. An exact text runs to the end of the path, so that it may hold a slash, as in "labelT/=1/3".
std::vector<std::string> stepsOf(const std::string& path) {
  std::vector<std::string> steps = split(path, "/");
  const auto text = std::ranges::find_if(steps, [](const std::string& step) { return step.starts_with('='); });
  if (text == steps.end()) return steps;
  std::string exact = *text;
  for (auto rest = text + 1; rest != steps.end(); ++rest) exact += "/" + *rest;
  steps.erase(text, steps.end());
  steps.push_back(exact);
  return steps;
}

}  // namespace

std::optional<Point> parsePoint(const std::string& text) {
  const std::optional<Point> written = writtenPoint(text);
  if (!written) return std::nullopt;
  return Point(written->x * stage().stageWidth() / kWrittenWidth, written->y * stage().stageHeight() / kWrittenHeight);
}

Target::Target(const Word& word)
    : word_(word), names_(stepsOf(word.text)), point_(word.quoted ? std::nullopt : parsePoint(word.text)) {}

std::string Target::flawOf(const Word& word) {
  if (word.text.empty()) return word.quoted ? "a text to look for cannot be empty" : "a target cannot be empty";
  if (word.quoted || writtenPoint(word.text)) return "";
  const std::vector<std::string> steps = stepsOf(word.text);
  for (const std::string& step : steps) {
    if (step.empty()) return fmt::format("a step of {} names nothing", word.text);
    // The exact text at the end of a path is taken as it stands.
    if (&step == &steps.back() && step.starts_with('=')) {
      if (step == "=") return fmt::format("the = of {} gives no text", word.text);
      continue;
    }
    for (const std::string& name : split(step, "|")) {
      if (name.empty()) return fmt::format("{} has an empty name among several", word.text);
    }
  }
  return "";
}

std::string Target::description() const { return isText() ? '"' + word_.text + '"' : word_.text; }

bool Target::matches(const DisplayObject& object) const {
  if (isText()) return contains(object.caption(), word_.text);
  if (point_) return &object == stage().objectAt(*point_);
  const std::string& last = names_.back();
  const bool isExactText = last.starts_with('=');
  if (isExactText ? object.caption() != last.substr(1) : !isNamed(object, last)) return false;
  // The name before an exact text may be that of the text itself, as well as of a holder.
  auto wanted = names_.rbegin() + 1;
  for (const DisplayObject* outer = isExactText ? &object : object.parent(); outer && wanted != names_.rend();
       outer = outer->parent()) {
    if (isNamed(*outer, *wanted)) ++wanted;
  }
  return wanted == names_.rend();
}

Screen::Screen() {
  const Entry top{nullptr, 0, 1, stage().screenRect()};
  for (Container* root : {&stage().gpuStage(), static_cast<Container*>(&stage())}) {
    for (const auto& child : root->children()) collect(*child, top);
  }
}

void Screen::collect(DisplayObject& object, Entry outer) {
  if (!object.visible()) return;
  // By the measure by which the game's faded bubbles take touches, so that a journey and a player agree on what shows.
  Entry entry{&object, outer.depth + 1, object.shownAlpha(), outer.clip};
  if (object.clipRect()) entry.clip = entry.clip.intersection(object.globalMatrix().apply(*object.clipRect()));
  if (object.mask()) entry.clip = entry.clip.intersection(object.mask()->getBounds(nullptr));
  entries_.push_back(entry);
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : container->children()) collect(*child, entry);
  }
}

Rect Screen::areaOf(const Entry& entry) { return entry.object->getBounds(nullptr).intersection(entry.clip); }

std::vector<const Screen::Entry*> Screen::matching(const Target& target) const {
  std::vector<const Entry*> found;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (target.matches(*entry->object) && !areaOf(*entry).isEmpty()) found.push_back(&*entry);
  }
  if (target.isText()) {
    std::ranges::stable_partition(found,
                                  [&](const Entry* entry) { return target.isExactly(entry->object->caption()); });
  }
  return found;
}

DisplayObject* Screen::find(const Target& target) const {
  for (const Entry* entry : matching(target)) {
    if (entry->alpha > kFaintest) return entry->object;
  }
  return nullptr;
}

// A text is a label for whatever lies behind it. Any other target must be what is touched, or a part or holder of that.
bool Screen::reaches(const DisplayObject* hit, const Entry& entry, bool isText) const {
  if (!hit || isRoot(hit)) return false;
  if (hit->isWithin(entry.object) || entry.object->isWithin(hit)) return true;
  return isText && std::any_of(entries_.data(), &entry, [&](const Entry& behind) { return behind.object == hit; });
}

Screen::Aim Screen::aimAt(const Target& target) const {
  if (target.point()) return {target.point()};
  std::string obstacle;
  for (const Entry* entry : matching(target)) {
    if (target.isText() && entry->alpha <= kFaintest) continue;
    const Rect area = areaOf(*entry);
    for (const double down : kSpots) {
      for (const double across : kSpots) {
        const Point point(area.x + area.width * across, area.y + area.height * down);
        if (reaches(stage().objectAt(point), *entry, target.isText())) return {point};
      }
    }
    if (obstacle.empty()) obstacle = "shows, but the tap would go to " + pathOf(stage().objectAt(area.center()));
  }
  return {.obstacle = target.description() + " " + (obstacle.empty() ? "does not show" : obstacle)};
}

std::optional<Point> Screen::anyTouchablePoint(std::mt19937& dice) const {
  for (std::vector<Entry> untried = entries_; !untried.empty(); untried.pop_back()) {
    std::swap(untried[dice() % untried.size()], untried.back());
    const Rect area = areaOf(untried.back());
    if (!area.isEmpty() && stage().objectAt(area.center()) == untried.back().object) return area.center();
  }
  return std::nullopt;
}

std::vector<std::string> Screen::texts() const {
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) {
    const std::string caption = entry.object->caption();
    if (!caption.empty() && entry.alpha > kFaintest && !areaOf(entry).isEmpty()) texts.push_back(caption);
  }
  return texts;
}

std::string Screen::outline() const {
  std::string lines;
  for (const Entry& entry : entries_) {
    if (areaOf(entry).isEmpty()) continue;
    const DisplayObject& object = *entry.object;
    const Rect bounds = object.getBounds(nullptr);
    lines += fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}", "", 2 * (entry.depth - 1), labelOf(object), bounds.x,
                         bounds.y, bounds.width, bounds.height);
    if (entry.alpha <= kFaintest) lines += " (transparent)";
    if (!object.touchable()) lines += " (untouchable)";
    if (!object.caption().empty()) lines += " \"" + replaceAll(object.caption(), "\n", "\\n") + '"';
    lines += '\n';
  }
  return lines;
}

}  // namespace tillora::play
