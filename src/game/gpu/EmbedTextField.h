// One line of live text that keeps to an anchor in its parent as the text changes.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display/TextField.h"

namespace tillora {

class EmbedTextField final : public TextField {
 public:
  // An anchor is L, C or R followed by T, C or B; with T the field keeps its y. Any other leaves the position alone.
  explicit EmbedTextField(std::string_view font, double scale = 1, double size = 18, uint32_t color = 0,
                          std::string anchor = "none", double offsetX = 0, double offsetY = 0);

  void setText(std::string_view text);
  void setGlow(uint32_t color, double blur, double strength, int quality = 1);

 private:
  void moveToAnchor();

  std::string anchor_;
  Point offset_;
  Point parentSize_;  // As it was at the first text.
};

}  // namespace tillora
