// The pictures and labels that the windows of the GPU tree are put together from.
#pragma once

#include <string_view>

#include "game/gpu/GlintImageTextField.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Image.h"

namespace tillora {

class Button;

namespace widgets {

// Bold white text with a slight shadow, which centres itself in `bounds` at every new text.
Ref<GlintImageTextField> whiteLabel(std::string_view text, double size, const Rect& bounds);
// Likewise, but drawn at the screen's scale and with a solid outline; `bounds` is not scaled.
Ref<GlintImageTextField> outlinedLabel(std::string_view text, double size, const Rect& bounds, uint32_t color,
                                       uint32_t outline, double strength = 8);

// An atlas region in design units, for what is scaled as a whole.
Ref<gpu::Image> image(std::string_view textureName);
// An atlas region stretched to a size, with its borders at `scale`. Empty when there is no such region.
Ref<gpu::Scale9Image> nineSlice(std::string_view textureName, double width, double height,
                                TextureScale scale = TextureScale::Screen);
// The round red button, at the screen's scale.
Ref<Button> closeButton();
// The ribbon behind a dialog's title.
Ref<gpu::Image> titlePlate();

// A symbol of the art in design units, with pixels enough to be shown at the screen's scale. Named after the symbol.
Ref<gpu::Image> picture(std::string_view symbol);

// An atlas region at the screen's scale, named after it.
Ref<gpu::Image> icon(std::string_view textureName);

// Half a length in whole units, which keeps what is centred by it on whole pixels.
double wholeHalf(double length);

}  // namespace widgets
}  // namespace tillora
