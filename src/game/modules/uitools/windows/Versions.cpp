/*
 * Picks the XML element by platform and compares versions as plain text, without ordering, so any
 * difference counts as outdated.
 */
#include "game/modules/uitools/windows/Versions.h"

#include "game/app/Consts.h"
#include "game/configs/Addon.h"
#include "game/mobile/MobileSystemUtil.h"

namespace tillora {

std::string latestVersion() {
  return Addon::xml().child(MobileSystemUtil::isIOS() ? "IOSCurrentVersion" : "CurrentVersion").attribute("version");
}

bool isAppOutdated() { return latestVersion() != Consts::VERSION; }

}  // namespace tillora
