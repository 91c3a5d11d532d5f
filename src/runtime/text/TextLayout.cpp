/*
 * Turns runs of formatted text into positioned lines, through Pango, and measures, searches and
 * draws them. The constructor cleans the runs, cuts them at line breaks into paragraphs, and gives
 * each paragraph a Pango layout of its own; the resulting lines go into one flat list, each with
 * its top, width and size. Everything after construction reads that list. Callers pass a View that
 * picks the lines and the place to put them, and topLeftOf turns it into coordinates for
 * measuring, hit testing and drawing alike, so the three agree. Pango counts in UTF-8 bytes and
 * the callers in UTF-16 units, so positions are converted at the border.
 */
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr char kTypeface[] = "WenQuanYi Micro Hei";
// A line's height, and its baseline's distance from the top, for text of size 1.
constexpr double kLineHeight = 1.2;
constexpr double kBaseline = 0.96;

// The clamp keeps the product within an int: 1e6 * 1024 is about 1.02e9, under the limit of about
// 2.15e9.
int toPango(double length) { return toInt(std::clamp(length, -1e6, 1e6) * PANGO_SCALE); }

double fromPango(int length) { return static_cast<double>(length) / PANGO_SCALE; }

// Unhinted, so that text measures the same at every scale.
PangoContext* context() {
  // Made on first use and shared by every layout from then on; it is not freed.
  static PangoContext* const shared = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    // Glyph advances stay fractional. Rounded ones would add up differently at each scale, and
    // lines could break elsewhere.
    pango_context_set_round_glyph_positions(made, false);
    // Several languages share the Han characters; this asks for their Chinese treatment.
    pango_context_set_language(made, pango_language_from_string("zh-cn"));
    return made;
  }();
  return shared;
}

// Attributes and line heights both take the size from here, so the clamped glyphs and their line
// boxes match. A size of 12 with a factor of 0.05 gives 1, not 0.6.
double sizeOf(const TextFormat& format, double factor) { return std::clamp(format.size * factor, 1.0, 500.0); }

// `start` and `end` are byte offsets into the paragraph's text, with `end` excluded. The factor
// scales the glyphs alone: letter spacing is taken as it stands, and so are the leading and the
// margin elsewhere.
void addAttributes(PangoAttrList* list, const TextFormat& format, double sizeFactor, size_t start, size_t end) {
  const auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    // The list takes ownership of the attribute, so it is not freed here.
    pango_attr_list_insert(list, attribute);
  };
  // Spreads an 8-bit channel over Pango's 16 bits: 0xff * 0x101 is 0xffff and 0x80 becomes 0x8080.
  const auto wide = [&](int shift) { return static_cast<guint16>((format.color >> shift & 0xff) * 0x101); };
  add(pango_attr_family_new(kTypeface));
  add(pango_attr_size_new_absolute(toPango(sizeOf(format, sizeFactor))));
  add(pango_attr_foreground_new(wide(16), wide(8), wide(0)));
  // Otherwise Pango may draw a hyphen where it breaks inside a word.
  add(pango_attr_insert_hyphens_new(false));
  if (format.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
  if (format.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
  if (format.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (format.letterSpacing != 0) add(pango_attr_letter_spacing_new(toPango(format.letterSpacing)));
}

// Chinese lines neither start with closing punctuation nor end with opening punctuation.
bool isClosing(gunichar c) {
  static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉〕｝］”’…‥·・,.;:?!)]}%％‰";
  return kClosing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool isOpening(gunichar c) {
  static constexpr std::u32string_view kOpening = U"（《「『【〈〔｛［“‘([{";
  return kOpening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// The byte where each character of the text begins, and one past the end.
std::vector<int> characterStarts(const std::string& text) {
  std::vector<int> starts;
  // The walk stops at a NUL. `cleaned` has turned those into spaces, so it reaches the end of the
  // text. "a中" gives 0, 1, 4.
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
    starts.push_back(static_cast<int>(at - text.c_str()));
  starts.push_back(static_cast<int>(text.size()));
  return starts;
}

// Forbids a break before each character of `noBreakBefore` (indices into `starts`): each such character is kept on
// one line with the one before it.
void forbidBreaks(PangoAttrList* list, const std::vector<int>& starts, std::vector<int> noBreakBefore) {
  // The indices must lie between 1 and the last character, as the one before and the one after are
  // both looked up. Duplicates are harmless. {3, 4, 4, 7} gives two ranges, characters 2 to 4 and
  // characters 6 to 7.
  std::sort(noBreakBefore.begin(), noBreakBefore.end());
  for (size_t i = 0; i < noBreakBefore.size();) {
    size_t last = i;
    while (last + 1 < noBreakBefore.size() && noBreakBefore[last + 1] <= noBreakBefore[last] + 1) ++last;
    PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
    // Starts one character early, because the attribute rules out breaks inside its range but not
    // at its beginning. That also lets two ranges touch with a break still possible between them.
    attribute->start_index = static_cast<guint>(starts[noBreakBefore[i] - 1]);
    attribute->end_index = static_cast<guint>(starts[noBreakBefore[last] + 1]);
    pango_attr_list_insert(list, attribute);
    i = last + 1;
  }
}

int widestLine(PangoLayout* layout) {
  int widest = 0;
  for (GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next) {
    PangoRectangle extent;
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(entry->data), nullptr, &extent);
    widest = std::max(widest, extent.width);
  }
  return widest;
}

// How many of the characters `shown` lie on each line, counted from the last line up.
std::vector<int> shownPerLineFromTheEnd(PangoLayout* layout, const std::vector<int>& starts,
                                        const std::vector<int>& shown) {
  // Lines holding 5 and then 2 shown characters give {2, 5}. A line with nothing but spaces counts
  // 0.
  std::vector<int> counts;
  auto end = shown.end();
  for (int line = pango_layout_get_line_count(layout) - 1; line >= 0; --line) {
    const int first = pango_layout_get_line_readonly(layout, line)->start_index;
    const auto begin = std::find_if(shown.begin(), end, [&](int i) { return starts[i] >= first; });
    counts.push_back(static_cast<int>(end - begin));
    end = begin;
  }
  return counts;
}

// Chinese text, broken where Pango finds the words' bounds, with two rules more. Punctuation keeps to the character
// that it belongs to, also where a run too long for its line breaks between any two characters. A last line of one or
// two characters takes more from the line before, and that one, if it is left as short, from the one before it, and so
// on up to a first line of two characters at least, where the box allows it: with no line more and none wider than the
// box. Latin words are left as they are.
void breakLines(PangoLayout* layout, const std::string& text, PangoAttrList* attributes) {
  // The layout must have its text and width before this, since each change of attributes is judged
  // by the lines that it then yields.
  constexpr int kShortest = 3;
  const std::vector<int> starts = characterStarts(text);
  const int count = static_cast<int>(starts.size()) - 1;
  const auto at = [&](int i) { return g_utf8_get_char(text.c_str() + starts[i]); };
  std::vector<int> kept, shown;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && (isClosing(at(i)) || isOpening(at(i - 1)))) kept.push_back(i);
    if (!g_unichar_isspace(at(i))) shown.push_back(i);
  }
  // Works on a copy, because `forbidBreaks` adds to the list and the caller's attributes are
  // needed again for each attempt below.
  PangoAttrList* rules = pango_attr_list_copy(attributes);
  forbidBreaks(rules, starts, kept);
  pango_layout_set_attributes(layout, rules);

  const int lines = pango_layout_get_line_count(layout);
  std::vector<int> perLine = shownPerLineFromTheEnd(layout, starts, shown);
  const auto isChinese = [&](int i) { return g_unichar_iswide(at(i)) || g_unichar_ispunct(at(i)); };
  // Nothing to mend when there is one line, when the last is blank or long enough, or when it
  // holds a Latin letter or a digit. The layout keeps the punctuation rules set above.
  if (lines < 2 || perLine[0] == 0 || perLine[0] >= kShortest ||
      !std::all_of(shown.end() - perLine[0], shown.end(), isChinese)) {
    return pango_attr_list_unref(rules);
  }
  // A run that cannot be broken may already stick out of the box, so the limit is the wider of the
  // box and the present lines.
  const int widest = std::max(widestLine(layout), pango_layout_get_width(layout));
  std::vector<int> together = kept;
  int end = static_cast<int>(shown.size());  // Of the line that is too short, in `shown`.
  bool done = false;
  // Works from the last line up. Nine wide characters in a box of four lie as 4, 4, 1. Tying the
  // last three gives 4, 2, 3; the middle line is now too short, so the three characters that end
  // there are tied too, which gives 3, 3, 3.
  for (int line = 0; line + 1 < lines && end >= kShortest; ++line) {
    // The line's last characters and the ones that it lacks stay together.
    for (int i = shown[end - kShortest] + 1; i <= shown[end - 1]; ++i) together.push_back(i);
    PangoAttrList* longer = pango_attr_list_copy(attributes);
    forbidBreaks(longer, starts, together);
    pango_layout_set_attributes(layout, longer);
    pango_attr_list_unref(longer);
    perLine = shownPerLineFromTheEnd(layout, starts, shown);
    // Another line or a wider one means that the box has no room for this, and the whole attempt
    // is given up.
    if (static_cast<int>(perLine.size()) != lines || widestLine(layout) > widest) break;
    // The first line may keep two characters.
    if (perLine[line + 1] >= (line + 2 == lines ? kShortest - 1 : kShortest)) {
      done = true;
      break;
    }
    // Moves `end` up past the line just mended, to the end of the one that it left too short.
    end -= perLine[line];
  }
  // All or nothing: a half-mended paragraph goes back to the breaks that the punctuation rules
  // alone gave.
  if (!done) pango_layout_set_attributes(layout, rules);
  pango_attr_list_unref(rules);
}

// Valid UTF-8 in which every line break is one "\n".
std::string cleaned(std::string_view text) {
  // "\r\n" goes first, or it would become two breaks. It therefore counts as one unit in the
  // positions.
  std::u16string units = toUtf16(replaceAll(text, "\r\n", "\n"));
  for (char16_t& unit : units) {
    // Must come before the next test, which would turn "\r" into a space.
    if (unit == u'\r' || unit == u'\u2028' || unit == u'\u2029') unit = u'\n';
    if (unit < u' ' && unit != u'\n' && unit != u'\t') unit = u' ';
  }
  return toUtf8(units);
}

}  // namespace

// Owns its Pango layout. Lines point to the paragraph and into that layout, so paragraphs live
// behind unique_ptr, where a growing vector does not move them, and the layout must not change
// once its lines are listed. `format` is the first run's and sets the alignment, margin and
// leading for the whole paragraph.
struct TextLayout::Paragraph {
  ~Paragraph() { g_object_unref(layout); }

  PangoLayout* layout = pango_layout_new(context());
  std::string text;
  TextFormat format;
  int firstIndex = 0;
};

struct TextLayout::Line {
  // `byte` must fall between characters. With `firstIndex` 4 and the text "中a", byte 3 gives 5. A
  // character outside the basic plane adds two.
  int indexOfByte(int byte) const { return paragraph->firstIndex + utf16Length(paragraph->text.substr(0, byte)); }

  // Both pointers are borrowed from the paragraph. `size` is that of the paragraph's largest run,
  // even on lines where that run does not appear.
  const Paragraph* paragraph;
  PangoLayoutLine* glyphs;
  double top, width, size;
};

// Line breaks, not runs, end paragraphs: the runs "a\nb" and "c" make the paragraphs "a" and "bc".
TextLayout::TextLayout(const std::vector<TextRun>& runs, std::optional<double> wrapWidth, double sizeFactor) {
  std::vector<TextRun> paragraph;
  for (const TextRun& run : runs) {
    bool first = true;
    for (std::string& piece : split(cleaned(run.text), "\n")) {
      if (!std::exchange(first, false)) addParagraph(std::exchange(paragraph, {}), wrapWidth, sizeFactor);
      // An empty piece stands only for an empty paragraph. Once another piece follows, it gives
      // way, so that its format does not decide the paragraph's alignment or size.
      if (paragraph.size() == 1 && paragraph[0].text.empty()) paragraph.clear();
      if (paragraph.empty() || !piece.empty()) paragraph.push_back({std::move(piece), run.format});
    }
  }
  addParagraph(paragraph, wrapWidth, sizeFactor);
}

TextLayout::~TextLayout() = default;

void TextLayout::addParagraph(const std::vector<TextRun>& runs, std::optional<double> wrapWidth, double sizeFactor) {
  const Paragraph* before = paragraphs_.empty() ? nullptr : paragraphs_.back().get();
  Paragraph& paragraph = *paragraphs_.emplace_back(std::make_unique<Paragraph>());
  // Throws when there are no runs, which is why the constructor needs at least one.
  paragraph.format = runs.at(0).format;
  // The 1 is for the line break between the two: in "ab\ncd" the second paragraph starts at 3.
  paragraph.firstIndex = before ? before->firstIndex + utf16Length(before->text) + 1 : 0;

  double size = 0;
  PangoAttrList* attributes = pango_attr_list_new();
  for (const TextRun& run : runs) {
    addAttributes(attributes, run.format, sizeFactor, paragraph.text.size(), paragraph.text.size() + run.text.size());
    paragraph.text += run.text;
    size = std::max(size, sizeOf(run.format, sizeFactor));
  }
  pango_layout_set_text(paragraph.layout, paragraph.text.data(), static_cast<int>(paragraph.text.size()));
  // Keeps the base direction the same whatever script the text begins with; `topLeftOf` does the
  // aligning.
  pango_layout_set_auto_dir(paragraph.layout, false);
  pango_layout_set_wrap(paragraph.layout, PANGO_WRAP_WORD_CHAR);
  if (wrapWidth) {
    // A negative width would tell Pango not to wrap at all, hence the lower bound when the margin
    // fills the box.
    pango_layout_set_width(paragraph.layout, toPango(std::max(*wrapWidth - paragraph.format.leftMargin, 1.0)));
    breakLines(paragraph.layout, paragraph.text, attributes);
  } else {
    pango_layout_set_attributes(paragraph.layout, attributes);
  }
  pango_attr_list_unref(attributes);

  for (GSList* entry = pango_layout_get_lines_readonly(paragraph.layout); entry; entry = entry->next) {
    auto* glyphs = static_cast<PangoLayoutLine*>(entry->data);
    PangoRectangle extent;
    pango_layout_line_get_extents(glyphs, nullptr, &extent);
    // Read before the line is added, so `height()` is the bottom of the line before. Lines of size
    // 10 with a leading of 2 have their tops at 0, 14 and 28.
    const double top = lines_.empty() ? 0 : height() + lines_.back().paragraph->format.leading;
    lines_.push_back({&paragraph, glyphs, top, fromPango(extent.width), size});
    width_ = std::max(width_, lines_.back().width + paragraph.format.leftMargin);
  }
}

int TextLayout::lineCount() const { return static_cast<int>(lines_.size()); }

// `count` must be at least 1. Leading counts between the lines but not after the last: with tops
// at 14 and 28 and size 10, the two lines take 26.
double TextLayout::heightOf(int firstLine, int count) const {
  const Line& last = lines_[firstLine + count - 1];
  return last.top + last.size * kLineHeight - lines_[firstLine].top;
}

// With size 10 and a leading of -15 the second line starts at -3, so the first two lines rise by
// 3.
double TextLayout::riseOf(int firstLine, int count) const {
  double rise = 0;
  for (const Line& line : std::span(lines_).subspan(firstLine, count)) {
    rise = std::max(rise, lines_[firstLine].top - line.top);
  }
  return rise;
}

int TextLayout::linesFitting(int firstLine, double height) const {
  // The first line is taken unmeasured, so paging moves on even when the height is less than one
  // line.
  int count = 1;
  while (firstLine + count < lineCount() && heightOf(firstLine, count + 1) <= height) ++count;
  return count;
}

int TextLayout::lastTopLine(double height) const {
  int first = lineCount() - 1;
  while (first > 0 && heightOf(first - 1, lineCount() - first + 1) <= height) --first;
  return first;
}

Point TextLayout::topLeftOf(const Line& line, const View& view) const {
  const TextFormat& format = line.paragraph->format;
  const double share = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? 0.5 : 1;
  // A line wider than the view has no room to spare and starts at the margin, whatever its
  // alignment. A line of 40 in a view of 100 with a margin of 10 leaves 50, so centred it starts
  // at 35.
  const double spare = std::max(view.width - format.leftMargin - line.width, 0.0);
  return view.origin + Point(format.leftMargin + spare * share, line.top - lines_[view.firstLine].top);
}

// Joins the line boxes; an outline's width is not counted.
Rect TextLayout::areaOf(const View& view) const {
  Rect area;
  for (const Line& line : std::span(lines_).subspan(view.firstLine, view.lineCount)) {
    const Point at = topLeftOf(line, view);
    area = area.united(Rect(at.x, at.y, line.width, line.size * kLineHeight));
  }
  return area;
}

Rect TextLayout::boxOf(int index, const View& view) const {
  // Finds the last line that starts at or before the index. The search stops short of the first
  // line, which is thus the answer when no other matches. It covers the whole text, not just the
  // view's lines.
  const Line& line = *std::find_if(lines_.rbegin(), lines_.rend() - 1, [index](const Line& candidate) {
    return candidate.indexOfByte(candidate.glyphs->start_index) <= index;
  });
  const std::string& text = line.paragraph->text;
  const int byte = static_cast<int>(utf16Substr(text, 0, index - line.paragraph->firstIndex).size());
  // Holds for an index at the line break or past the text: the box stands at the line's right end
  // with no width.
  double left = line.width, right = line.width;
  if (byte < line.glyphs->start_index + line.glyphs->length) {
    int leading = 0, trailing = 0;
    pango_layout_line_index_to_x(line.glyphs, byte, false, &leading);
    pango_layout_line_index_to_x(line.glyphs, byte, true, &trailing);
    left = fromPango(leading);
    right = fromPango(trailing);
  }
  const Point at = topLeftOf(line, view);
  return {at.x + left, at.y, right - left, line.size * kLineHeight};
}

int TextLayout::indexAt(Point point, const View& view) const {
  // A point above every line falls to the first, and one below them all to the last.
  const Line& line = *std::find_if(lines_.rbegin(), lines_.rend() - 1,
                                   [&](const Line& candidate) { return topLeftOf(candidate, view).y <= point.y; });
  int byte = 0, trailing = 0;
  pango_layout_line_x_to_index(line.glyphs, toPango(point.x - topLeftOf(line, view).x), &byte, &trailing);
  const char* text = line.paragraph->text.c_str();
  // `trailing` is 0 on a character's near half, otherwise the number of characters to step over. A
  // point on the right half of "中" in "中a" gives byte 0 and trailing 1, so index 1.
  return line.indexOfByte(static_cast<int>(g_utf8_offset_to_pointer(text + byte, trailing) - text));
}

void TextLayout::draw(cairo_t* cairo, const View& view, const TextOutline& outline) const {
  const auto forEachLine = [&](void (*put)(cairo_t*, PangoLayoutLine*)) {
    for (const Line& line : std::span(lines_).subspan(view.firstLine, view.lineCount)) {
      const Point at = topLeftOf(line, view);
      // Pango draws from the baseline, not from the top: for size 10 it lies 9.6 down a line of
      // 12.
      cairo_move_to(cairo, at.x, at.y + line.size * kBaseline);
      put(cairo, line.glyphs);
    }
  };
  // The outline goes first, because the glyphs must cover its inner half. A stroke is centred on
  // its path, so twice the width leaves the wanted width outside.
  if (outline.width > 0) {
    forEachLine(pango_cairo_layout_line_path);
    setSourceColor(cairo, outline.color);
    cairo_set_line_width(cairo, 2 * outline.width);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  forEachLine(pango_cairo_show_layout_line);
}

}  // namespace tillora
