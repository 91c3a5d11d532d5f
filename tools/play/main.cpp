// tillora-play: plays one journey.
#include <fmt/core.h>

#include <filesystem>

#include "runtime/core/Text.h"
#include "tools/play/Driver.h"

namespace tillora::play {
namespace {

// Catches what goes wrong here, so that a failed screenshot does not take the place of the
// journey's own failure, which is already printed.
void recordFailure(Driver& driver, const std::string& folder) {
  try {
    driver.writeTree("failure");
    driver.writeShot("failure");
    fmt::print(stderr, "  see failure.png, failure.txt, requests.jsonl and profile/trace.log in {}\n", folder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "  no screenshot: {}\n", error.what());
  }
}

bool playJourney(const desktop::DriverOptions& options) {
  const std::vector<Step> steps = readJourney(options.journeyFile);
  // Comes before the Rig, so that a journey refused here starts nothing.
  Driver::check(steps);
  Rig rig(options.phone, options.outFolder);
  // Otherwise a run that passes could leave an earlier run's failure files in the folder.
  for (const char* stale : {"/failure.png", "/failure.txt"}) std::filesystem::remove(rig.folder() + stale);

  Driver driver(rig);
  driver.keepLedger();
  bool passed = true;
  try {
    driver.playJourney(steps);
  } catch (const Failure& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    recordFailure(driver, rig.folder());
    passed = false;
  }
  rig.switchOff();
  // Written whether or not the journey passed, and before the checks below, which can throw.
  writeFile(rig.folder() + "/requests.jsonl", rig.wiretap().toJsonLines());
  if (passed) driver.requireNoProblems();
  if (const std::vector<std::string> holders = rig.filesHoldingTokens(); passed && !holders.empty()) {
    throw Failure("an access token is kept in " + join(holders, ", "));
  }
  // Reached only if nothing above threw, so a run that fails keeps its downloads.
  if (passed) rig.dropDownloads();
  return passed;
}

}  // namespace
}  // namespace tillora::play

int main(int count, char** arguments) {
  try {
    const auto options = tillora::desktop::parseDriverOptions(count, arguments);
    // No options counts as success and exits with 0.
    return !options || tillora::play::playJourney(*options) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tillora-play: {}\n", error.what());
    return 1;
  }
}
