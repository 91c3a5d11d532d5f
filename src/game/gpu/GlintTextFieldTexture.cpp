#include "game/gpu/GlintTextFieldTexture.h"

#include "game/utils/Utils.h"
#include "runtime/core/Text.h"
#include "runtime/display/TextField.h"

namespace tillora {

SpriteSheet GlintTextFieldTexture::create(const std::string& name, double, double, std::string_view charset,
                                          const TextFormat& format, double scale, const Filters& filters) {
  const auto field = make<TextField>(format, charset);
  field->setScale(scale);
  field->setAutoSize(AutoSize::Left);
  field->setFilters(filters);

  const SpriteSheet sheet{Utils::getBitmapDataFromDisplay(field), SpriteSheet::emptyDescription()};
  // Drawing has moved the field by the margin around it, so its matrix leads to the pixels.
  int position = 0;
  for (const std::string& character : split(charset, "")) {
    SpriteSheet::addRegion(sheet.xml, name + "_" + character,
                           field->matrix().apply(field->getCharBoundaries(position)));
    position += utf16Length(character);
  }
  return sheet;
}

}  // namespace tillora
