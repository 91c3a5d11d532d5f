// How text looks. There is one typeface, with Chinese glyphs, whatever font is named.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tillora {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextFormat {
  std::string font;
  double size = 12;
  uint32_t color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TextAlign align = TextAlign::Left;
  double leading = 0;  // Extra room between lines.
  double leftMargin = 0;
  double letterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

// The formats of markup's `class` attributes, by class name.
using StyleSheet = std::map<std::string, TextFormat, std::less<>>;

}  // namespace tillora
