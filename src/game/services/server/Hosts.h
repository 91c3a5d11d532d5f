// What may be trusted about an address that came from a server, a script or an activity.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

// With the first "http:" turned into "https:".
std::string secured(std::string_view url);

// Whether the URL names, with either scheme and nothing else before its path, one of the settings' [hosts].
bool isOnOwnHost(std::string_view url);

}  // namespace tillora
