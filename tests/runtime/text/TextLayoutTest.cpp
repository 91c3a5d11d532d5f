// Line breaking of Chinese text: punctuation keeps to its character, and a last line is not left with one or two.
#include "runtime/text/TextLayout.h"

#include "runtime/core/Text.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

// The lines of a text laid out within a width, each as its own text. The characters are 20 wide.
std::vector<std::string> linesOf(std::string_view text, double width) {
  const TextLayout layout({{std::string(text), {.size = 20}}}, width);
  const TextLayout::View view{.width = width, .lineCount = layout.lineCount()};
  std::vector<std::string> lines;
  const std::u16string units = toUtf16(text);
  double top = -1;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    const double y = layout.boxOf(i, view).y;
    if (y != top) {
      lines.emplace_back();
      top = y;
    }
    lines.back() += toUtf8(units.substr(i, 1));
  }
  EXPECT_EQ(static_cast<int>(lines.size()), layout.lineCount()) << text;
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLayoutTest, ALastLineOfOneOrTwoCharactersTakesMoreFromTheLinesAbove) {
  struct Case {
    const char* text;
    double width;
    Lines lines;
  };
  const Case cases[] = {
      {"是否仍然要出发？", 130, {"是否仍然要", "出发？"}},
      {"越容易赶走对方", 130, {"越容易赶", "走对方"}},
      {"体力越高，越容易赶走对方。", 130, {"体力越高，越", "容易赶走", "对方。"}},
      // The line above, left as short, takes from the one above it in turn; a first line may keep two.
      {"是否仍然要出发？", 62, {"是否", "仍然要", "出发？"}},
      // Where the box has no room for it, the text keeps its lines: no more of them, no first line of one.
      {"越容易赶走对方", 62, {"越容易", "赶走对", "方"}},
      {"一二三四", 62, {"一二三", "四"}},
      // Three characters on the last line are enough, and text that fits one line stays whole.
      {"体力越高，越容易赶走对方。", 200, {"体力越高，越容易赶走", "对方。"}},
      {"越容易赶走对方", 140, {"越容易赶走对方"}},
      // Latin words are left as they are.
      {"The quick brown fox jumps over the lazy dog ab",
       130,
       {"The quick ", "brown fox ", "jumps over ", "the lazy dog ", "ab"}},
  };
  for (const Case& one : cases) EXPECT_EQ(linesOf(one.text, one.width), one.lines) << one.text << " " << one.width;
}

TEST(TextLayoutTest, NoLineStartsWithClosingOrEndsWithOpeningPunctuation) {
  // Each too long for narrow lines, where Pango alone breaks between any two characters.
  const char* texts[] = {"界」。好的", "他说：“好的。”然后……走了", "OK，好的！(是的)", "你好，世界」。好的、是的！",
                         "（一二三四）五六七八，九十。"};
  const std::u16string closing = u"，。、；：？！）」”…";
  const std::u16string opening = u"（「“(";
  for (const char* text : texts) {
    for (double width = 22; width <= 202; width += 20) {
      const Lines lines = linesOf(text, width);
      for (size_t k = 0; k < lines.size(); ++k) {
        const std::u16string line = toUtf16(lines[k]);
        if (k > 0) {
          EXPECT_EQ(closing.find(line.front()), std::u16string::npos) << text << " " << width << " " << k;
        }
        if (k + 1 < lines.size()) {
          EXPECT_EQ(opening.find(line.back()), std::u16string::npos) << text << " " << width << " " << k;
        }
      }
    }
  }
  EXPECT_EQ(linesOf("界」。好的", 42), (Lines{"界」。", "好的"}));
  EXPECT_EQ(linesOf("一二三四五六七八九十“好的”", 122), (Lines{"一二三四五六", "七八九", "十“好的”"}));
}

}  // namespace
}  // namespace tillora
