// What the business windows measure with: design units at the screen's vertical scale.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/app/Consts.h"
#include "game/gpu/GlintImageTextField.h"

namespace tillora::business {

inline double scaled(double units) { return units * Consts::GLINT_SCREEN_SCALE_V; }
inline Point scaled(Point point) { return point * Consts::GLINT_SCREEN_SCALE_V; }
inline Rect scaled(const Rect& rect) {
  return {scaled(rect.x), scaled(rect.y), scaled(rect.width), scaled(rect.height)};
}

// All of these take design units. An atlas region at `factor` times its size, and one stretched over an area.
Ref<gpu::Image> image(std::string_view textureName, double factor = 1);
Ref<gpu::Scale9Image> nineSlice(std::string_view textureName, const Rect& area);
// A picture made of an art symbol.
Ref<gpu::Image> embeddedImage(std::string_view symbol);
// Text that centres itself in `area` at every change, plain or with an outline.
Ref<GlintImageTextField> label(std::string_view text, double size, uint32_t color, const Rect& area);
Ref<GlintImageTextField> outlinedLabel(std::string_view text, double size, uint32_t color, uint32_t outline,
                                       const Rect& area);

// Moves an object so that the middle of its bounds lies at a point of its parent, given in pixels.
void centerAt(DisplayObject& object, Point middle);
// "等级.12", or "LV.12" in the other edition.
std::string levelText(int level);
// "小时", or "H" in the other edition.
std::string_view hourUnit();

}  // namespace tillora::business
