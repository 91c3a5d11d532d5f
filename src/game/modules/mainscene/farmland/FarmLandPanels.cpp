// The farm view's one panel: how a crop is doing and, on the host's farm, what can be done to it.
#include "game/modules/mainscene/farmland/FarmLandView.h"

namespace tillora {

// TODO(farmland): show and close the growth panels.
void FarmLandView::playStatusBubbleAt(int, const Ref<FarmLand>&) {}
void FarmLandView::playSpeedStatusBubbleAt(int, const Ref<FarmLand>&) {}
void FarmLandView::updateStatus() {}
void FarmLandView::removeStatusInfo(std::string_view, const Ref<FarmLand>&) {}
void FarmLandView::dropPanel() {}

}  // namespace tillora
