// The markup that text fields understand.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace tillora {

struct TextRun {
  std::string text;
  TextFormat format;
};

// Knows <font color size>, <b>, <i>, <u>, <br>, <p align>, <li>, <textformat leading leftmargin>, `class` on any tag,
// and character entities. Other tags only group, and tags left open close at the end. Answers nothing when a tag is
// cut short or has no name.
std::optional<std::vector<TextRun>> parseMarkup(std::string_view markup, const TextFormat& base,
                                                const StyleSheet& styles = {});

}  // namespace tillora
