// Turns the current run into a phone with the game on it. The window and the journey driver both start this way.
#pragma once

#include <string>

#include "desktop/Options.h"

namespace tillora {
class Tillora_mobile;
}

namespace tillora::desktop {

class DesktopExtension;
class Profile;

// Mounts the folders, loads the settings, sizes the screen and installs the native extension, which it answers. The
// profile must outlive the run. Throws std::runtime_error with a line that names the cause and the cure.
Ref<DesktopExtension> setUpPhone(const PhoneOptions& options, Profile& profile, const std::string& settingsFile);

// Throws in the same way when the art has not been built.
void requireArt();

Ref<Tillora_mobile> launchGame();

}  // namespace tillora::desktop
