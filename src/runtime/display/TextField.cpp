/*
 * Lays out, paints and edits text. State holds the source and the settings, and derives a layout
 * from them when one is asked for; changed() drops that layout and the cached raster after a
 * setter. Typed text and keys from the stage go through insertTyped() and applyKey() to edited(),
 * which stores the result and raises CHANGE. Positions such as the caret count UTF-16 units of the
 * plain text, while the strings themselves are UTF-8.
 */
#include "runtime/display/TextField.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/RasterCache.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextLayout.h"

namespace tillora {
namespace {

// Left free on each side of the text, so a field 100 wide has 96 for its lines.
constexpr double kGutter = 2;
constexpr double kCaretWidth = 1.5;
constexpr double kCaretBlinkMilliseconds = 530;
constexpr double kSmallestShrink = 0.3;

// The second half of a character that takes two units. The caret and the length limit use it to
// avoid splitting such a pair.
bool isLowSurrogate(char16_t unit) { return (unit & 0xfc00) == 0xdc00; }

// Reads the rule from left to right, and the last match wins. Each ^ switches between allowing and
// forbidding: "a-z^x" takes y but not x, and "^0-9", which opens with ^, takes everything but
// digits. An empty rule takes everything.
bool isAllowed(char16_t unit, std::u16string_view rule) {
  bool allowed = rule.empty() || rule[0] == u'^';
  bool including = true;
  for (size_t i = 0; i < rule.size(); ++i) {
    if (rule[i] == u'^') {
      including = !including;
      continue;
    }
    // A backslash makes the next character literal, so that ^ or a backslash can be listed too.
    if (rule[i] == u'\\' && i + 1 < rule.size()) ++i;
    const char16_t first = rule[i];
    // A hyphen at the very end starts no range and stands for itself.
    if (i + 2 < rule.size() && rule[i + 1] == u'-') i += 2;
    if (unit >= first && unit <= rule[i]) allowed = including;
  }
  return allowed;
}

double shareBefore(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5 : 1;
}

}  // namespace

struct TextField::State {
  std::vector<TextRun> runs() const {
    if (isMarkup) {
      // Markup that does not parse falls through and is shown as it was written.
      if (auto parsed = parseMarkup(source, format, styles)) return *parsed;
    }
    // One asterisk for each unit, not each character, so that caret positions fit the hidden text
    // as well.
    if (password) return {{std::string(utf16Length(source), '*'), format}};
    if (composition.empty()) return {{source, format}};
    TextFormat underlined = format;
    underlined.underline = true;
    // The unfinished composition is shown underlined at the caret without becoming part of the
    // source.
    return {{utf16Substr(source, 0, caret), format}, {composition, underlined}, {utf16Substr(source, caret), format}};
  }

  // Besides caching the layout, this writes `size` for a field that sizes itself, so `size` is
  // current only after a call.
  const TextLayout& layout() {
    if (laidOut) return *laidOut;
    const auto pieces = runs();
    const auto wrapWidth = wordWrap ? std::optional(size.x - 2 * kGutter) : std::nullopt;
    laidOut.emplace(pieces, wrapWidth);
    // Tries 95%, 90% and so on until the text fits; at the limit the last try is kept even if it
    // still overflows.
    for (double scale = 0.95; shrinkToFit && overflows() && scale > kSmallestShrink; scale -= 0.05) {
      laidOut.emplace(pieces, wrapWidth, scale);
    }
    if (autoSize != AutoSize::None) {
      // With word wrap the width is given and only the height follows the text.
      size = Point(wordWrap ? size.x : laidOut->width() + 2 * kGutter, laidOut->height() + 2 * kGutter);
    }
    return *laidOut;
  }

  bool overflows() const {
    // A single line is judged by its width alone, however low the field is.
    return laidOut->width() > size.x - 2 * kGutter || (laidOut->lineCount() > 1 && laidOut->height() > size.y);
  }

  // Whole lines are shown or none of them, but the first always is. A line that a negative leading pulls up above the
  // first moves the lines down, so that it starts inside the field.
  TextLayout::View view() {
    const TextLayout& text = layout();
    // `scroll` may be left over from a longer text, so it is limited here rather than at each
    // change.
    TextLayout::View view{.width = size.x - 2 * kGutter, .firstLine = std::min(scroll, text.lastTopLine(size.y))};
    view.lineCount = text.linesFitting(view.firstLine, size.y);
    const double rise = text.riseOf(view.firstLine, view.lineCount);
    const double spare = size.y - 2 * kGutter - rise - text.heightOf(view.firstLine, view.lineCount);
    // In a field 100 high, text of 36 with no rise leaves 60 to spare: it starts at 2 for Top, 32
    // for Center and 62 otherwise.
    view.origin = Point(kGutter, kGutter + rise + spare * shareBefore(verticalAlign));
    // Slides a single line left to keep the caret in sight: in a field 100 wide, a caret at 130
    // shifts the text by 34 and lands at 96.
    if (input && !wordWrap) view.origin.x -= std::max(0.0, text.boxOf(shownCaret(), view).x - size.x + 2 * kGutter);
    return view;
  }

  int shownCaret() const { return caret + utf16Length(composition); }

  // `source` is the markup or text as it was set; `plain` is the text without markup, which
  // editing works on.
  std::string source, plain, composition;
  bool isMarkup = false;
  TextFormat format;
  StyleSheet styles;
  TextOutline outline;
  std::optional<uint32_t> background;
  Point size{100, 100};
  AutoSize autoSize = AutoSize::None;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wordWrap = false, multiline = false, shrinkToFit = false, input = false, password = false;
  std::u16string restriction;
  // 0 sets no limit.
  int maxChars = 0;
  int scroll = 0;
  int caret = 0;
  std::optional<TextLayout> laidOut;
  RasterCache cache;
};

TextField::TextField(const TextFormat& format, std::string_view text) : state_(std::make_unique<State>()) {
  state_->format = format;
  setText(text);
}

TextField::~TextField() = default;

void TextField::changed() {
  State& s = *state_;
  s.laidOut.reset();
  s.cache.invalidate();
  // The other modes grow from the left edge, so their layout can wait until it is needed. These
  // two need the new width now to hold the centre or the right edge: from 100 to 60 at scale 1, x
  // moves by 20 or 40.
  if (s.autoSize != AutoSize::Center && s.autoSize != AutoSize::Right) return;
  const double before = s.size.x;
  s.layout();
  setX(x() + (before - s.size.x) * scaleX() * (s.autoSize == AutoSize::Center ? 0.5 : 1));
}

const std::string& TextField::text() const { return state_->plain; }

void TextField::setText(std::string_view text) {
  State& s = *state_;
  if (!s.isMarkup && s.source == text) return;
  s.source = text;
  s.plain = s.source;
  s.isMarkup = false;
  s.caret = utf16Length(s.source);
  changed();
}

void TextField::appendText(std::string_view text) {
  // Escaped, so that a "<" in the added text is shown and not read as a tag.
  if (state_->isMarkup) return setHtmlText(state_->source + escapeMarkup(text));
  setText(state_->source + std::string(text));
}

const std::string& TextField::htmlText() const { return state_->source; }

void TextField::setHtmlText(std::string_view markup) {
  State& s = *state_;
  s.source = markup;
  s.isMarkup = true;
  s.plain.clear();
  // Taken from the parsed runs, so text() and the caret agree with what is shown.
  for (const TextRun& run : s.runs()) s.plain += run.text;
  s.caret = utf16Length(s.plain);
  changed();
}

void TextField::setStyleSheet(StyleSheet styles) {
  state_->styles = std::move(styles);
  changed();
}

const TextFormat& TextField::format() const { return state_->format; }

void TextField::setFormat(const TextFormat& format) {
  if (std::exchange(state_->format, format) != format) changed();
}

void TextField::setTextColor(uint32_t color) {
  TextFormat recolored = format();
  recolored.color = color;
  setFormat(recolored);
}

void TextField::setOutline(double width, uint32_t color) {
  state_->outline = {width, color};
  changed();
}

// The background is filled anew at each paint, outside the cached raster, so nothing needs to be
// dropped.
void TextField::setBackground(std::optional<uint32_t> color) { state_->background = color; }

void TextField::setWidth(double width) {
  if (std::isfinite(width)) state_->size.x = std::max(width, 0.0);
  changed();
}

void TextField::setHeight(double height) {
  if (std::isfinite(height)) state_->size.y = std::max(height, 0.0);
  changed();
}

AutoSize TextField::autoSize() const { return state_->autoSize; }

void TextField::setAutoSize(AutoSize mode) {
  if (state_->autoSize != AutoSize::None) state_->layout();  // It keeps the size that it had taken.
  state_->autoSize = mode;
  changed();
}

bool TextField::wordWrap() const { return state_->wordWrap; }

void TextField::setWordWrap(bool wrap) {
  state_->wordWrap = wrap;
  changed();
}

bool TextField::multiline() const { return state_->multiline; }

// Decides only whether a typed line break is accepted; lines already in the text stay.
void TextField::setMultiline(bool multiline) { state_->multiline = multiline; }

void TextField::setVerticalAlign(VerticalAlign align) {
  state_->verticalAlign = align;
  changed();
}

void TextField::setShrinkToFit(bool shrink) {
  state_->shrinkToFit = shrink;
  changed();
}

double TextField::textWidth() const { return state_->layout().width(); }

double TextField::textHeight() const { return state_->layout().height(); }

int TextField::numLines() const { return state_->layout().lineCount(); }

Rect TextField::getCharBoundaries(int index) const {
  if (index < 0 || index >= utf16Length(text())) return {};
  const auto view = state_->view();
  return state_->layout().boxOf(index, view);
}

int TextField::scrollV() const { return state_->view().firstLine + 1; }

int TextField::maxScrollV() const {
  const TextLayout& layout = state_->layout();
  return layout.lastTopLine(state_->size.y) + 1;
}

void TextField::setScrollV(int line) {
  // Callers count lines from 1, `scroll` from 0.
  state_->scroll = std::clamp(line, 1, maxScrollV()) - 1;
  state_->cache.invalidate();
}

bool TextField::isInput() const { return state_->input; }

void TextField::setInput(bool input) { state_->input = input; }

void TextField::setRestrict(std::string_view characters) { state_->restriction = toUtf16(characters); }

void TextField::setMaxChars(int count) { state_->maxChars = count; }

void TextField::setDisplayAsPassword(bool hidden) {
  state_->password = hidden;
  changed();
}

void TextField::insertTyped(std::string_view typed) {
  State& s = *state_;
  setComposition("");
  std::u16string units = toUtf16(text()), accepted = toUtf16(typed);
  std::erase_if(accepted, [&s](char16_t unit) {
    // Control characters such as tabs are dropped, and a line break too unless the field is
    // multiline.
    return (unit < u' ' && !(unit == u'\n' && s.multiline)) || !isAllowed(unit, s.restriction);
  });
  if (s.maxChars > 0 && units.size() + accepted.size() > static_cast<size_t>(s.maxChars)) {
    size_t room = std::max(s.maxChars - static_cast<int>(units.size()), 0);
    // With a limit of 5 and 4 units present, a pair finds room for 1; its second half would be cut
    // off, so none of it is taken.
    if (room > 0 && isLowSurrogate(accepted[room])) --room;
    accepted.resize(room);
  }
  // When nothing is left to insert, no CHANGE is raised.
  if (!accepted.empty()) edited(units.insert(s.caret, accepted), s.caret + static_cast<int>(accepted.size()));
}

void TextField::applyKey(int keyCode) {
  State& s = *state_;
  std::u16string units = toUtf16(text());
  const int length = static_cast<int>(units.size());
  // Steps over a whole pair: with the caret at 3 behind a letter and a pair, the previous position
  // is 1.
  const int previous = std::max(s.caret - (s.caret > 1 && isLowSurrogate(units[s.caret - 1]) ? 2 : 1), 0);
  const int next = std::min(s.caret + (s.caret + 1 < length && isLowSurrogate(units[s.caret + 1]) ? 2 : 1), length);
  const auto erase = [&](int from, int to) {
    // Backspace at the start and Delete at the end come here with an empty range and change
    // nothing.
    if (from < to) edited(units.erase(from, to - from), from);
  };
  switch (keyCode) {
    case KeyboardEvent::BACKSPACE: erase(previous, s.caret); break;
    case KeyboardEvent::DELETE: erase(s.caret, next); break;
    case KeyboardEvent::ENTER: insertTyped("\n"); break;
    case KeyboardEvent::LEFT: s.caret = previous; break;
    case KeyboardEvent::RIGHT: s.caret = next; break;
    case KeyboardEvent::HOME: s.caret = 0; break;
    case KeyboardEvent::END: s.caret = length; break;
    default: break;
  }
  // Moving the caret alone can slide a single line, so the raster may no longer match the view.
  s.cache.invalidate();
}

void TextField::edited(const std::u16string& units, int caret) {
  setText(toUtf8(units));
  // setText() has put the caret at the end, so the wanted position has to be set after it, and
  // before listeners hear of the change.
  state_->caret = caret;
  if (caret == static_cast<int>(units.size())) setScrollV(maxScrollV());
  dispatch(Event::CHANGE, {}, true);
}

void TextField::setComposition(std::string_view text) {
  if (std::exchange(state_->composition, text) != text) changed();
}

void TextField::placeCaretAt(Point point) {
  State& s = *state_;
  const auto view = s.view();
  // While a composition is shown the layout is longer than the text, hence the upper limit.
  s.caret = std::min(s.layout().indexAt(point, view), utf16Length(text()));
  s.cache.invalidate();
}

std::string TextField::caption() const { return state_->password ? "" : text(); }

Rect TextField::contentBounds() const {
  // The size of such a field is known only once it has been laid out.
  if (state_->autoSize != AutoSize::None) state_->layout();
  return {0, 0, state_->size.x, state_->size.y};
}

void TextField::onFiltersChanged() { state_->cache.invalidate(); }

void TextField::paintContent(Painter& painter, const PaintState& state) {
  State& s = *state_;
  const Rect box = contentBounds();
  if (s.background) painter.fillRect(state, box, *s.background);
  if (!s.plain.empty() || !s.composition.empty()) {
    const Rect ink = s.layout().areaOf(s.view()).inflated(kGutter, kGutter);
    const double left = std::max(ink.x, 0.0);
    // Text that has slid past the left or right edge of the field is cut off there.
    const Rect shown(left, ink.y, std::min(ink.right(), box.width) - left, ink.height);
    s.cache.paint(painter, state, shown.inflated(s.outline.width, s.outline.width), filters(),
                  s.password ? std::string_view() : s.plain,
                  [&s](cairo_t* cairo) { s.layout().draw(cairo, s.view(), s.outline); });
  }
  // Painted apart from the cached raster, so that blinking does not redraw the text.
  if (s.input && painter.isScreen() && stage().focus() == this) paintCaret(painter, state);
}

void TextField::paintCaret(Painter& painter, const PaintState& state) {
  // Shown for the first half of each 1060 ms: at 1300 the phase is 240 and it shows, at 1700 it is
  // 640 and it does not.
  if (std::fmod(loop().now(), 2 * kCaretBlinkMilliseconds) >= kCaretBlinkMilliseconds) return;
  const auto view = state_->view();
  const Rect at = state_->layout().boxOf(state_->shownCaret(), view);
  painter.fillRect(state, Rect(at.x, at.y, kCaretWidth, at.height), textColor());
}

}  // namespace tillora
