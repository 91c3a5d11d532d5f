// Reads settings.toml into the run's settings and network options.
#pragma once

#include <string>

namespace tillora::desktop {

// The example file says which settings there are. Throws std::runtime_error, naming the file, the line and the cure,
// for one that is unknown or of the wrong kind, and when a host or the signing text is missing.
void loadSettings(const std::string& path, const std::string& examplePath);

}  // namespace tillora::desktop
