/*
 * Builds labels for the GPU tree in the game's font, and switches an existing text field to that
 * font while keeping the rest of its format.
 */
#include "game/utils/EmbedFont.h"

#include "game/gpu/GlintImageTextField.h"
#include "runtime/display/TextField.h"

namespace tillora {

Ref<GlintImageTextField> EmbedFont::createGlintImageTF(double x, double y, double scale, double size, uint32_t color,
                                                       const Filters& filters, std::optional<Rect> bounds) {
  auto label = make<GlintImageTextField>(bounds);
  label->setRenderScale(scale);
  label->setFont(fontName);
  label->setEmbedFonts(true);
  label->setSize(size);
  label->setColor(color);
  label->setFilter(filters);
  // Multiplying here lets callers give unscaled layout coordinates: x 10 at scale 2 puts the label
  // at 20.
  label->setPosition(x * scale, y * scale);
  return label;
}

void EmbedFont::useEmbedFont(const Ref<TextField>& p_txt) {
  if (!p_txt) return;
  TextFormat format = p_txt->format();
  format.font = fontName;
  p_txt->setFormat(format);
}

}  // namespace tillora
