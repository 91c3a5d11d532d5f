// The newest version of the app, as the add-on file announces it for this platform.
#pragma once

#include <string>

namespace tillora {

// Empty when none is announced.
std::string latestVersion();
// Whether that is any other than the one that is running.
bool isAppOutdated();

}  // namespace tillora
