/*
 * Points the run's shared objects (trace sink, folders, settings, stage and device) at one phone
 * and one profile, then puts the game on the stage. The stage gets its size in setUpPhone, so that
 * comes before launchGame.
 */
#include "desktop/Phone.h"

#include <filesystem>

#include "desktop/DesktopExtension.h"
#include "desktop/Profile.h"
#include "desktop/SettingsFile.h"
#include "game/app/ORBExtension.h"
#include "game/app/Tillora_mobile.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"

namespace tillora::desktop {

Ref<DesktopExtension> setUpPhone(const PhoneOptions& options, Profile& profile, const std::string& settingsFile) {
  // The sink keeps a reference to the profile. It is installed first so that lines traced by the
  // steps below reach the log.
  setTraceSink([&profile](std::string_view line) { profile.trace(line); });
  mountFolders(applicationFolder(), profile.storageFolder());
  loadSettings(settingsFile, applicationFolder() + "/settings.example.toml");
  stage().setScreenSize(options.width, options.height);
  device().capabilities.platform = options.platform;
  // The same object is registered and returned, so what a caller sets on it, such as the account,
  // reaches the registered extension.
  const auto extension = make<DesktopExtension>();
  device().addExtension(ORBExtension::EXTENSION_ID, extension);
  return extension;
}

void requireArt() {
  const std::string folder = applicationFolder() + "/res";
  if (!std::filesystem::is_directory(folder)) {
    throw std::runtime_error("the art folder " + folder + " is missing; build it with ./run build");
  }
}

Ref<Tillora_mobile> launchGame() { return stage().addChild(make<Tillora_mobile>()); }

}  // namespace tillora::desktop
