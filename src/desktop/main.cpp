// tillora: the game in a window.
#include <fmt/core.h>

#include <optional>

#include "desktop/Browser.h"
#include "desktop/DesktopExtension.h"
#include "desktop/Options.h"
#include "desktop/Phone.h"
#include "desktop/Profile.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/device/Window.h"
#include "server/Accounts.h"
#include "server/Service.h"

namespace tillora::desktop {
namespace {

// The art and the account are checked before the profile creates a folder. Locals are destroyed in
// reverse order, so the profile, declared first, keeps its lock until the service and the window
// are gone.
void play(const Options& options) {
  requireArt();
  if (options.settingsFile.empty() && !server::hasAccount(options.account)) {
    throw std::runtime_error("the local service has no account " + options.account +
                             "; use farmer, newcomer or veteran");
  }
  Profile profile(options.profileFolder);
  std::optional<server::Service> service;
  // With a settings file there is no local service, and the account is not looked up above.
  if (options.settingsFile.empty()) {
    service.emplace(
        server::ServiceOptions{.stateFolder = profile.serviceFolder(), .applicationFolder = applicationFolder()});
  }

  const Run run;
  // The local service supplies its own settings file, so both ways of playing go through the same
  // loading.
  setUpPhone(options.phone, profile, service ? service->settingsFile() : options.settingsFile)
      ->setAccount(options.account);
  device().linkOpener = openInBrowser;
  const Window window("Tillora");
  openSoundDevice();
  launchGame();
  loop().run();
}

}  // namespace
}  // namespace tillora::desktop

int main(int count, char** arguments) {
  try {
    // After help or version the options are empty, and the program ends with 0. Exceptions from
    // parsing or set-up end as one line on stderr and exit code 1.
    if (const auto options = tillora::desktop::parseOptions(count, arguments)) tillora::desktop::play(*options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tillora: {}\n", error.what());
    return 1;
  }
}
