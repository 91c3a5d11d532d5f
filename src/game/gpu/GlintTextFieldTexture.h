// Draws a set of characters as a sprite sheet with one region, "<name>_<character>", for each.
#pragma once

#include <string>
#include <string_view>

#include "game/gpu/SpriteSheet.h"
#include "runtime/graphics/Filters.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

class GlintTextFieldTexture {
 public:
  // The sheet takes the size of its text, whatever `width` and `height` say.
  static SpriteSheet create(const std::string& name, double width, double height, std::string_view charset,
                            const TextFormat& format, double scale, const Filters& filters = {});
};

}  // namespace tillora
