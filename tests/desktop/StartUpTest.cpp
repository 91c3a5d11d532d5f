/*
 * Checks what happens before the game runs: reading the flags, loading the settings, claiming a
 * profile's folder, and the help of the entry script. The StartUp tests begin with the settings
 * file that the service fixture writes, and some of them break a copy of it. The paths to src,
 * docs and run are relative, so the tests must be started in the project's root.
 */
#include <filesystem>
#include <fstream>

#include "desktop/Options.h"
#include "desktop/Profile.h"
#include "desktop/SettingsFile.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Network.h"
#include "server/Secrets.h"
#include "tests/support/ServiceTest.h"

namespace tillora::desktop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr char kExample[] = "docs/settings.example.toml";

using StartUp = server::ServiceTest;

std::optional<Options> parse(std::vector<const char*> arguments) {
  // The program's name takes the first place, as it does in the arguments of main().
  arguments.insert(arguments.begin(), "tillora");
  return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

auto failsWith(const std::string& words) {
  // The message must hold these words and fit on one line.
  return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words), Not(HasSubstr("\n"))));
}

TEST(CommandLine, ReadsThePhoneAndGivesEachAccountItsOwnProfile) {
  // Fixes the base folder, so that the expected profile folder does not depend on the machine.
  setenv("XDG_DATA_HOME", "/data", 1);
  const Options options = parse({"--screen", "1024x768", "--platform", "ios", "--account", "veteran"}).value();
  EXPECT_EQ(options.phone.width, 1024);
  EXPECT_EQ(options.phone.height, 768);
  EXPECT_EQ(options.phone.platform, Platform::Ios);
  EXPECT_EQ(options.profileFolder, "/data/tillora/veteran");
  EXPECT_EQ(parse({"--screen", "2400x1080"}).value().phone.width, 2400) << "the widest shape, 20:9";
  EXPECT_EQ(parse({"--screen", "1200x900"}).value().phone.height, 900) << "the squarest shape, 4:3";
}

TEST(CommandLine, NamesAWrongFlagInOneLine) {
  // The sizes fail on either side of the limits: 2401x1080 is one unit wider than 20:9, 1023x768
  // is one narrower than 4:3, and 720x1280 stands upright.
  const std::vector<const char*> cases[] = {{"--fast"},
                                            {"--screen", "wide"},
                                            {"--screen", "720x1280"},
                                            {"--screen", "1080x1080"},
                                            {"--screen", "1280"},
                                            {"--screen", "2401x1080"},
                                            {"--screen", "1280x1024"},
                                            {"--screen", "1023x768"},
                                            {"--platform", "linux"},
                                            {"--account", "../x"}};
  // Each message must name the flag at fault, which is the first argument of its case.
  for (const auto& arguments : cases) EXPECT_THAT([&] { parse(arguments); }, failsWith(arguments[0]));
  EXPECT_THAT([] { parse({"--screen", "1080x1080"}); }, failsWith("from 4:3 (1024x768) to 20:9 (2400x1080)"));
}

TEST_F(StartUp, LoadsWhatTheServiceWrites) {
  loadSettings(service_->settingsFile(), kExample);
  EXPECT_EQ(setting("hosts.asset"), server::kAssetHost);
  EXPECT_EQ(networkOptions().routes.at(1).toPort, service_->httpsPort());
}

TEST_F(StartUp, NamesAWrongSettingWithoutShowingTheKey) {
  const std::string good = server::readWholeFile(service_->settingsFile());
  const std::string key = server::readWholeFile(storageFolder_ + "/service/signing_text.key");
  // Each case holds the text to replace in the good file, its replacement, and words that the
  // error must contain.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"gift =", "gifts =", "no setting hosts.gifts"},
      {"\"main.tillora.test\"", "7", "hosts.main has the wrong kind"},
      {"\"main.tillora.test\"", "\"https://main\"", "hosts.main must be a host name"},
      {"main = ", "# ", "hosts.main is missing"},
      {key, key + "X", "must have 30 characters"},
      {key + "\"", key, "not valid TOML"},
      {"certificate.pem", "none.pem", "ca_file is missing"},
      {"127.0.0.1:", "", "a route needs"},
  };
  const std::string path = storageFolder_ + "/wrong.toml";
  for (const auto& [from, to, message] : cases) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(path) << replaceFirst(good, from, to);
    const auto load = [&] { loadSettings(path, kExample); };
    restart();
    EXPECT_THAT(load, failsWith(message));
    // Loads the file a second time to look for the key, which matters most where the broken text
    // is the key itself or its closing quote.
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(Not(HasSubstr(key))));
  }
}

TEST_F(StartUp, ASecondCopyOnAProfileIsRefusedUntilTheFirstEnds) {
  const std::string folder = storageFolder_ + "/profile";
  // An optional lets the first profile end in the middle of the test.
  std::optional<Profile> first(std::in_place, folder);
  EXPECT_THAT([&] { Profile second(folder); }, failsWith("another copy"));
  first.reset();
  // The braces matter: with parentheses this statement would declare a new variable called folder.
  EXPECT_NO_THROW(Profile{folder});
}

// A misspelt name would silently read as the empty text.
TEST_F(StartUp, EverySettingThatTheCodeAsksForIsInTheExample) {
  loadSettings(service_->settingsFile(), kExample);
  for (const auto& file : std::filesystem::recursive_directory_iterator("src")) {
    if (!file.is_regular_file()) continue;
    // The first piece is what precedes the first call, so the loop starts at 1, and each later
    // piece starts with a setting's name.
    const std::vector<std::string> pieces = split(server::readWholeFile(file.path()), "setting(\"");
    for (size_t i = 1; i < pieces.size(); ++i) {
      const std::string name = pieces[i].substr(0, pieces[i].find('"'));
      // A name that the code completes at run time is not followed by a quote and a bracket, and
      // is skipped because its full text is unknown here.
      const bool isWholeName = pieces[i].starts_with(name + "\")");
      EXPECT_TRUE(!isWholeName || !setting(name).empty()) << name << " in " << file.path();
    }
  }
}

// `./run --help` names each of the entry point's commands.
TEST(EntryPoint, ItsHelpListsEveryCommand) {
  const std::string help = [] {
    std::string text;
    // Cuts the usage function out of the script and runs it alone, so none of the script's
    // commands is carried out.
    FILE* pipe = popen(R"(bash -c '. <(sed -n "/^usage() {/,/^}/p" run) && usage')", "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
    // If the pipe could not be opened, the help stays empty and the assertion below fails.
    if (pipe) pclose(pipe);
    return text;
  }();
  ASSERT_THAT(help, HasSubstr("./run [OPTIONS]"));
  int commands = 0;
  for (const std::string& line : split(server::readWholeFile("run"), "\n")) {
    // The command branches of the script's last `case`: `  name)`.
    if (line.size() < 4 || !line.starts_with("  ") || line[2] == ' ' || !line.ends_with(")")) continue;
    // Drops the two spaces in front and the bracket behind: "  test)" has 7 characters, and the 4
    // from the third on give "test".
    const std::string name = line.substr(2, line.size() - 3);
    // Passes over patterns that are not plain words, such as flags or a wildcard.
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
    ++commands;
    // The line break and the space around the name keep it from matching as part of a longer one.
    EXPECT_THAT(help, HasSubstr("\n./run " + name + " ")) << name;
  }
  // Without this the test would pass if the search found no commands at all.
  EXPECT_GE(commands, 5);
}

}  // namespace
}  // namespace tillora::desktop
