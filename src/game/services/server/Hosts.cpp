#include "game/services/server/Hosts.h"

#include <algorithm>

#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"

namespace tillora {

std::string secured(std::string_view url) { return replaceFirst(url, "http:", "https:"); }

// Compared as text, so that no two parsers can disagree about where the host ends.
bool isOnOwnHost(std::string_view url) {
  return std::ranges::any_of(settings()["hosts"].values(), [&](const Value& host) {
    const std::string rest = "://" + host.toText() + "/";
    return host.truthy() && (url.starts_with("https" + rest) || url.starts_with("http" + rest));
  });
}

}  // namespace tillora
