/*
 * Derives platform and screen shape afresh on each call.
 */
#include "game/mobile/MobileSystemUtil.h"

#include "game/mobile/StageInstance.h"
#include "runtime/device/Device.h"

namespace tillora {

std::string MobileSystemUtil::os() { return tillora::device().capabilities.runtimeVersion().substr(0, 3); }

// A ratio of 2.0 is a large scene but fails here; 2.2 passes both.
bool MobileSystemUtil::isIphoneX() { return StageInstance::sceneAspectRatio() > 2.1; }

bool MobileSystemUtil::isLargeScene() { return StageInstance::sceneAspectRatio() >= 1.9; }

}  // namespace tillora
