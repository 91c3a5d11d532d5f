/*
 * Stores a region's area as text attributes and parses it back, so both functions must use the
 * same attribute names.
 */
#include "game/gpu/SpriteSheet.h"

#include "runtime/core/Numbers.h"

namespace tillora {

// GlintTextFieldTexture::create ignores the answer and relies on the new element appearing in its
// own tree, although `description` is passed by value.
Xml SpriteSheet::addRegion(Xml description, std::string_view name, const Rect& area) {
  Xml region = description.appendChild("SubTexture");
  region.setAttribute("name", name);
  region.setAttribute("x", toText(area.x));
  region.setAttribute("y", toText(area.y));
  region.setAttribute("width", toText(area.width));
  region.setAttribute("height", toText(area.height));
  return region;
}

Rect SpriteSheet::areaOf(const Xml& region) {
  const auto number = [&](std::string_view name) { return parseNumber(region.attribute(name)); };
  return {number("x"), number("y"), number("width"), number("height")};
}

}  // namespace tillora
