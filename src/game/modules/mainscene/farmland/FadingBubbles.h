// Bubbles that the farm fades out while the player leaves it alone. Faded to nothing they take no touches, so a touch
// goes to the plot, fish or building that shows beneath them, even the touch that fades them in again: its target is
// chosen as it begins. Bubbles that show, however faintly, take touches as ever; hiding them is another matter
// (setVisible), which panels and visits use.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class FadingBubbles : public gpu::Sprite {
 public:
  DisplayObject* hitTest(Point point) override { return alpha() == 0 ? nullptr : gpu::Sprite::hitTest(point); }
};

}  // namespace tillora
