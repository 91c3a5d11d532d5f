/*
 * Finds a texture name from the name of its constant, by turning each listed value into the form
 * of a constant's name.
 */
#include "game/services/texture/TextureConsts.h"

#include "runtime/core/Text.h"

namespace tillora {

std::optional<std::string_view> TextureConsts::byName(std::string_view constantName) {
  static constexpr std::string_view kNumbered[] = {SEAGUN_1,  SEAGUN_2,  SEAGUN_3,  SEAGUN_4,  SEAGUN_5,
                                                   SEAGUN_6,  SEA_ADD_1, SEA_ADD_2, SEA_ADD_3, SEA_ADD_4,
                                                   SEA_ADD_5, SEA_ADD_6, SEA_ADD_7, SEA_ADD_8};
  for (std::string_view value : kNumbered) {
    // A value "x.y_1" would match "X_Y_1". Constants missing from the list above are not found.
    if (replaceAll(toUpper(value), ".", "_") == constantName) return value;
  }
  return std::nullopt;
}

}  // namespace tillora
