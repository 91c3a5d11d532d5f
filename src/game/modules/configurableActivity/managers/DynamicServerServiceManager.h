// Gives every URL that activities, scripts and panels send requests to a request id of its own, for the whole run.
#pragma once

#include <string>

#include "game/services/server/RequestRefs.h"

namespace tillora {

struct DynamicServerServiceManager {
  static int getDynamicRequestCommandIDByURL(const std::string& url) { return RequestRefs::dynamicRequestId(url); }
};

}  // namespace tillora
