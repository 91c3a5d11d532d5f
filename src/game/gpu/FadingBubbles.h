// Bubbles that the farm fades out while the player leaves it alone. Faded too far to be seen, with whatever holds them,
// they take no touches, so a touch goes to the plot, fish or building that shows beneath them, even the touch that
// fades them in again: its target is chosen as it begins. Bubbles that can be seen, however faintly, take touches as
// ever; hiding them is another matter (setVisible), which panels and visits use.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class FadingBubbles : public gpu::Sprite {
 public:
  DisplayObject* hitTest(Point point) override { return tooFaintToSee() ? nullptr : gpu::Sprite::hitTest(point); }
};

}  // namespace tillora
