// A guest is known only by the device.
#pragma once

#include <string>

#include "game/app/Consts.h"
#include "game/app/ORBExtension.h"
#include "runtime/core/Codecs.h"

namespace tillora {

// Also leaves it in Consts::DEVICE_ID.
inline const std::string& guestDeviceId() {
  return Consts::DEVICE_ID = md5Hex(ORBExtension::getInstance().getDeviceId());
}

}  // namespace tillora
