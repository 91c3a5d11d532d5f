// A short text in one of the coloured bitmap fonts, centred on the field's origin. It draws no new texture, so it suits
// numbers that change often. Characters that the font lacks, and blanks, are left out.
#pragma once

#include <string>
#include <string_view>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GPUBtachTextField final : public gpu::Sprite {
 public:
  static constexpr char RED_FONT[] = "redFont";
  static constexpr char BLUE_FONT[] = "blueFont";
  static constexpr char GOLD_FONT[] = "goldFont";
  static constexpr char GREY_FONT[] = "greyFont";
  static constexpr char BROWN_FONT[] = "brownFont";

  // It takes the size of its text, whatever `width` and `height` say. `fontSize` is each glyph's longer side.
  GPUBtachTextField(double width, double height, int fontSize = 32, std::string fontName = RED_FONT,
                    std::string_view text = {});

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  void dispose() override;

 private:
  std::string fontName_;
  int fontSize_;
  std::string text_;
  Ref<gpu::Sprite> glyphs_;
};

}  // namespace tillora
