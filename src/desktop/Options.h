// What the command line asks for.
#pragma once

#include <optional>
#include <string>

#include "runtime/device/Device.h"

namespace tillora::desktop {

// The phone that the window, or the journey driver, plays.
struct PhoneOptions {
  int width = 1280;
  int height = 720;
  Platform platform = Platform::Android;
};

struct Options {
  PhoneOptions phone;
  std::string account = "farmer";
  std::string profileFolder;
  // Empty: play against the local service.
  std::string settingsFile;
};

struct DriverOptions {
  PhoneOptions phone;
  std::string journeyFile;
  std::string outFolder;
};

// For `tillora` and for `tillora-play`. They answer nothing when they have printed the help or the version, and throw
// std::runtime_error for a wrong flag.
std::optional<Options> parseOptions(int count, const char* const* arguments);
std::optional<DriverOptions> parseDriverOptions(int count, const char* const* arguments);

// The folder above the running program's, where the build puts res/ and the configuration files.
std::string applicationFolder();

}  // namespace tillora::desktop
