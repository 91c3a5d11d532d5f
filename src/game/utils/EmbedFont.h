// The game's typeface, its usual text colour, and labels in it for the GPU tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class GlintImageTextField;
class TextField;

struct EmbedFont {
  struct Font {
    const char* fontName;
  };

  // The embedded font, and the name that every text field in it gives. The platform draws all text in one typeface, so
  // there is nothing to register: a field that names this font is drawn in that face as any other is.
  static constexpr Font font{"FontWyyh"};
  static constexpr const char* fontName = font.fontName;
  static constexpr uint32_t normalColor = 0x591806;

  // An empty label at (x, y) times `scale`, drawn at that scale. Centred text is centred in `bounds`.
  static Ref<GlintImageTextField> createGlintImageTF(double x, double y, double scale, double size,
                                                     uint32_t color = 0x660000, const Filters& filters = {},
                                                     std::optional<Rect> bounds = {});
  static void useEmbedFont(const Ref<TextField>& p_txt);
};

}  // namespace tillora
