// The texts of the sea windows: labels in the embedded font, level texts and numbers as the windows write them.
#pragma once

#include <optional>
#include <string>

#include "game/gpu/GlintImageTextField.h"

namespace tillora::sea {

// A label of that size and colour, with a glow of `glow` when it is given.
Ref<GlintImageTextField> label(double size, uint32_t color, std::optional<uint32_t> glow = std::nullopt,
                               std::string_view text = {});
// Sets the text, cut at its end with "…" where it would be wider than `width`.
void setTextWithin(GlintImageTextField& field, std::string_view text, double width);
// "等级:" + level, or "Lv." + level in the other edition.
std::string levelText(int64_t level);
// Cut (not rounded) to two decimals, in its shortest form: 1.5, 2, 0.35.
std::string twoDecimals(double value);
// Moves an object so that the middle of its bounds lies at a point of its parent.
void centerAt(DisplayObject& object, Point middle);
// Scales an object, keeping its aspect, so that its height (or its longer side) is `size`.
void fitTo(DisplayObject& object, double size, bool longerSide = false);

}  // namespace tillora::sea

namespace tillora::sea {

// A picture of an art symbol, stopped at `frame` (from 1; 0 leaves it where it stands), in design units, drawn with
// `pixels` pixels to the unit.
Ref<gpu::Image> clipImage(std::string_view symbol, int frame = 0, double pixels = 2);

}  // namespace tillora::sea
