#include "game/modules/superskywheel/SuperSkyWheelDialogView.h"

#include "game/mobile/StageInstance.h"

namespace tillora {

Rect SuperSkyWheelDialogView::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect(0, 0, StageInstance::width, StageInstance::height));
}

}  // namespace tillora
