/*
 * Makes touch-transparent labels and shortens names for the mine's windows.
 */
#include "game/modules/mainscene/mine/kit/MineLabels.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Text.h"

namespace tillora {

Ref<GlintImageTextField> mineLabel(double x, double y, double size, uint32_t color) {
  auto text = EmbedFont::createGlintImageTF(x, y, Consts::GLINT_SCREEN_SCALE, size, color);
  text->setTouchable(false);
  return text;
}

std::string cutName(const std::string& name, int count) {
  // With a count of 5, five units stay whole; six become five plus "..", seven in all.
  return utf16Length(name) > count ? utf16Substr(name, 0, count) + ".." : name;
}

}  // namespace tillora
