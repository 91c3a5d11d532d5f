/*
 * Turns the command line into filled option structs with the CLI11 library. Both parsers share the
 * phone flags and one wrapper around the library's parse, during which flags write straight into a
 * local options object. Defaults that depend on other flags are therefore worked out only after a
 * successful parse. An empty result means there is nothing left to do, while wrong input leaves as
 * std::runtime_error.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora::desktop {
namespace {

constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 4096;

// A phone held sideways, from 4:3 to 20:9: the game's layout needs at least a third more width than height, and a wider
// screen shows too little height for its windows at the game's screen scale.
void readScreen(const std::string& text, PhoneOptions& phone) {
  const std::vector<std::string> sides = split(text, "x");
  const double width = parseNumber(sides.front()), height = parseNumber(sides.back());
  // The shape tests keep the width above the height, so only the height needs the lower bound and
  // only the width the upper one. 1280x720 passes: 3840 is not below 2880, nor 11520 above 14400.
  // The range test is negated so that a NaN is refused too.
  if (sides.size() != 2 || !(kSmallestSide <= height && width <= kLargestSide) || width * 3 < height * 4 ||
      width * 9 > height * 20) {
    throw CLI::ValidationError(fmt::format(
        "--screen wants a size like 1280x720, from 4:3 (1024x768) to 20:9 (2400x1080), with sides from {} to {}",
        kSmallestSide, kLargestSide));
  }
  phone.width = toInt(width);
  phone.height = toInt(height);
}

// The callbacks hold a reference to the phone and run during the parse, so the phone must live
// until that is over.
void addPhoneOptions(CLI::App& app, PhoneOptions& phone) {
  app.set_version_flag("--version", "Tillora " + Capabilities().applicationVersion);
  app.add_option_function<std::string>(
         "--screen", [&](const std::string& text) { readScreen(text, phone); },
         "The phone's screen, from 4:3 to 20:9 (default 1280x720)")
      ->type_name("WxH");
  // The check admits just the two names before the callback runs, so whatever is not ios there is
  // android.
  app.add_option_function<std::string>(
         "--platform",
         [&](const std::string& name) { phone.platform = name == "ios" ? Platform::Ios : Platform::Android; },
         "The phone's system (default android)")
      ->check(CLI::IsMember({"android", "ios"}));
}

// Answers whether the program should go on.
bool parse(CLI::App& app, int count, const char* const* arguments) {
  // Help and version requests arrive as CLI::Success, which derives from CLI::ParseError, so its
  // handler has to come first or they would be reported as errors.
  try {
    app.parse(count, arguments);
    return true;
  } catch (const CLI::Success& done) {
    app.exit(done);
    return false;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{}; see --help", error.what()));
  }
}

// The name becomes a folder's.
std::string checkAccountName(const std::string& name) {
  // CLI11 takes an empty answer as a pass and other text as the complaint. With no dots or slashes
  // allowed, a name such as ../x cannot lead out of the data folder.
  const bool plain = !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == name.npos;
  return plain ? "" : "a name has only lower-case letters and digits";
}

// A variable that is set but empty counts as unset. With only HOME=/home/me the answer is
// /home/me/.local/share.
std::string dataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --profile");
}

}  // namespace

std::optional<Options> parseOptions(int count, const char* const* arguments) {
  Options options;
  CLI::App app("Tillora, a social farming game.");
  app.footer("The left mouse button is a finger, the wheel pinches, Esc is the back key and F2 shakes the phone.");
  addPhoneOptions(app, options.phone);
  app.add_option("--account", options.account, "Who signs in when the game asks: farmer (default), newcomer or veteran")
      ->type_name("NAME")
      ->check(checkAccountName);
  app.add_option("--profile", options.profileFolder, "Where state is kept (default ~/.local/share/tillora/ACCOUNT)")
      ->type_name("DIR");
  app.add_option("--settings", options.settingsFile, "Play against the servers in this file, not a service of its own")
      ->type_name("FILE");
  if (!parse(app, count, arguments)) return std::nullopt;
  // Worked out after the parse because it needs the final account: --account veteran ends in
  // tillora/veteran. When --profile is given, neither environment variable is needed.
  if (options.profileFolder.empty()) options.profileFolder = dataFolder() + "/tillora/" + options.account;
  return options;
}

std::optional<DriverOptions> parseDriverOptions(int count, const char* const* arguments) {
  DriverOptions options;
  CLI::App app("Plays a journey against the real game and the local service, without a window. See docs/journeys.md.");
  addPhoneOptions(app, options.phone);
  app.add_option("journey", options.journeyFile, "The journey to play")->type_name("FILE")->required();
  app.add_option("--out", options.outFolder,
                 "For screenshots, requests.jsonl and profile/ (default BUILD/journeys/NAME)")
      ->type_name("DIR");
  if (!parse(app, count, arguments)) return std::nullopt;
  if (options.outFolder.empty()) {
    // The stem drops folders and the extension, so a/harvest.txt and b/harvest.txt share the
    // output folder journeys/harvest.
    options.outFolder = applicationFolder() + "/journeys/" + std::filesystem::path(options.journeyFile).stem().string();
  }
  return options;
}

// Linux links /proc/self/exe to the running program, so the answer does not depend on the working
// directory: /x/build/bin/tillora gives /x/build.
std::string applicationFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace tillora::desktop
