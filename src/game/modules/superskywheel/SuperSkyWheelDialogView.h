// The full-screen GPU container that the wheel pops up in. It measures as the whole screen whatever it holds, so that
// the pop-up grows it from the middle and ends covering the screen.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class SuperSkyWheelDialogView final : public gpu::Sprite, public IDialogView {
 protected:
  Rect boundsUnder(const Matrix& matrix) const override;
};

}  // namespace tillora
