/*
 * Turns a small HTML-like markup into runs of text, each with its complete format. parseMarkup()
 * cuts the input at angle brackets and feeds the parser text and tags in turn. The parser keeps a
 * stack of open elements: opening copies the format on top and changes the copy, text takes the
 * format on top, and closing drops back to an earlier one. Malformed tags make the whole parse
 * answer nothing, while unknown names are accepted.
 */
#include "runtime/text/Markup.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr size_t kDeepestNesting = 64;
// The ';' must be among this many characters after the '&', so a name has at most nine.
constexpr size_t kLongestEntity = 10;

std::optional<std::string> entityText(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kNamed = {{"amp", "&"}, {"apos", "'"},      {"gt", ">"},
                                                                      {"lt", "<"},  {"nbsp", "\u00a0"}, {"quot", "\""}};
  if (const auto found = kNamed.find(name); found != kNamed.end()) return std::string(found->second);
  if (!name.starts_with('#')) return std::nullopt;
  const uint32_t code = toUint(name.starts_with("#x") ? parseInt(name.substr(2), 16) : parseInt(name.substr(1), 10));
  if (code == 0 || code > 0x10ffff) return std::nullopt;
  if (code < 0x10000) return toUtf8(std::u16string(1, static_cast<char16_t>(code)));
  // Code points from 0x10000 need a surrogate pair. 0xd7c0 is 0xd800 less 0x40, which takes off
  // the 0x10000: 0x1f600 gives 0xd83d and 0xde00.
  return toUtf8(
      std::u16string{static_cast<char16_t>(0xd7c0 + (code >> 10)), static_cast<char16_t>(0xdc00 + (code & 0x3ff))});
}

std::string decodeEntities(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t length = text[i] == '&' ? text.substr(i + 1, kLongestEntity).find(';') : std::string_view::npos;
    if (const auto entity = length == std::string_view::npos ? std::nullopt : entityText(text.substr(i + 1, length))) {
      decoded += *entity;
      // This lands on the ';' and the loop steps past it. Decoded text is not scanned again, so
      // "&amp;lt;" becomes "&lt;".
      i += length + 1;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// Cuts off and answers what comes before any of `stops`, white space before it apart.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  // The stop itself stays in `text` for the caller to remove; when there is none, everything is
  // taken.
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view takeAttributeValue(std::string_view& text) {
  const size_t start = text.find_first_not_of(kSpaces);
  if (start == std::string_view::npos || (text[start] != '"' && text[start] != '\'')) return takeUntil(text, kSpaces);
  const char quote[] = {text[start], 0};
  text.remove_prefix(start + 1);
  const std::string_view value = takeUntil(text, quote);
  text.remove_prefix(std::min<size_t>(1, text.size()));
  return value;
}

void applyAttribute(TextFormat& format, const std::string& name, std::string_view value, const StyleSheet& styles) {
  const auto number = [value](double low, double high) {
    return std::clamp<double>(toInt(parseFloat(value)), low, high);
  };
  if (name == "color") {
    format.color = toUint(parseInt(value.substr(value.starts_with('#')    ? 1
                                                : value.starts_with("0x") ? 2
                                                                          : 0),
                                   16)) &
                   0xffffff;
  } else if (name == "size" && !std::isnan(parseFloat(value))) {
    // A sign makes the size relative to the inherited one: "+2" on 12 gives 14, and "-20" on 12 is
    // held at 1.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    format.size = std::clamp(number(-127, 127) + (relative ? format.size : 0), 1.0, 127.0);
  } else if (name == "align") {
    const std::string word = toLower(value);
    format.align = word == "center" ? TextAlign::Center : word == "right" ? TextAlign::Right : TextAlign::Left;
  } else if (name == "leading") {
    format.leading = number(-100, 100);
  } else if (name == "leftmargin") {
    format.leftMargin = number(0, 1000);
  } else if (const auto style = styles.find(value); name == "class" && style != styles.end()) {
    // The style replaces the whole format, so attributes to the left of the class, and the bold of
    // a "b" tag, are lost; those to its right change the style.
    format = style->second;
  }
}

class Parser {
 public:
  // The base format is an element with an empty name. Tag names start with a letter, so no closing
  // tag matches it and the stack is never empty.
  Parser(const TextFormat& base, const StyleSheet& styles) : styles_(styles), open_{{"", base}} {}

  void addText(std::string_view text) {
    if (text.empty()) return;
    // The line break waits for text to follow, so a paragraph at the very end adds none. The flag
    // is set only once there is a run, which makes back() valid here.
    if (std::exchange(paragraphEnded_, false)) runs_.push_back({"\n", runs_.back().format});
    runs_.push_back({std::string(text), open_.back().format});
  }

  // `tag` is what stands between the angle brackets.
  bool addTag(std::string_view tag) {
    const bool closing = tag.starts_with('/'), empty = tag.ends_with('/');
    if (closing) tag.remove_prefix(1);
    if (empty && !tag.empty()) tag.remove_suffix(1);
    if (tag.empty() || !std::isalpha(static_cast<unsigned char>(tag[0]))) return false;

    const std::string name = toLower(takeUntil(tag, kSpaces));
    if (name == "br") {
      addText("\n");
      return true;
    }
    // Opening and closing tags set the same flag, so "a</p><p>b" gets one break, and text that
    // already ends in one gets no second.
    if ((name == "p" || name == "li") && !runs_.empty() && !runs_.back().text.ends_with('\n')) paragraphEnded_ = true;
    if (closing) {
      close(name);
    } else if (!empty && open_.size() < kDeepestNesting) {
      open(name, tag);
    }
    return true;
  }

  std::vector<TextRun> finish() {
    if (runs_.empty()) runs_.push_back({"", open_.front().format});
    return std::move(runs_);
  }

 private:
  struct Element {
    std::string name;
    TextFormat format;
  };

  void open(const std::string& name, std::string_view attributes) {
    TextFormat format = open_.back().format;
    format.bold |= name == "b";
    format.italic |= name == "i";
    format.underline |= name == "u";
    while (!attributes.empty()) {
      // An attribute without "=" takes the rest of the tag as its name, with an empty value, and
      // ends the loop.
      const std::string key = toLower(trim(takeUntil(attributes, "=")));
      attributes.remove_prefix(std::min<size_t>(1, attributes.size()));
      applyAttribute(format, key, takeAttributeValue(attributes), styles_);
    }
    // Pushed before the bullet is added, so that the bullet has the format of its own item.
    open_.push_back({name, format});
    if (name == "li") addText("• ");
  }

  void close(const std::string& name) {
    // The search runs from the innermost element outwards, and everything opened inside the match
    // closes with it: in "<b><i>x</b>" both end. A closing tag without a match changes nothing.
    const auto match = std::find_if(open_.rbegin(), open_.rend(), [&](const Element& e) { return e.name == name; });
    if (match != open_.rend()) open_.erase(match.base() - 1, open_.end());
  }

  const StyleSheet& styles_;
  std::vector<Element> open_;
  std::vector<TextRun> runs_;
  bool paragraphEnded_ = false;
};

}  // namespace

std::optional<std::vector<TextRun>> parseMarkup(std::string_view markup, const TextFormat& base,
                                                const StyleSheet& styles) {
  Parser parser(base, styles);
  while (true) {
    const size_t start = markup.find('<');
    // Entities are decoded after the text is cut at '<', so "&lt;" cannot start a tag.
    parser.addText(decodeEntities(markup.substr(0, start)));
    if (start == std::string_view::npos) return parser.finish();
    const size_t end = markup.find('>', start);
    if (end == std::string_view::npos || !parser.addTag(markup.substr(start + 1, end - start - 1))) return std::nullopt;
    markup.remove_prefix(end + 1);
  }
}

}  // namespace tillora
