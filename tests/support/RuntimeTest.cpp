/*
 * Gives each test a run on the virtual clock and collects what it reports: startRun() sets sinks
 * that append to traced_ and problems_, and both lists, like the storage folder, outlast
 * restart().
 */
#include "tests/support/RuntimeTest.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

struct TestOwner final : Object {};

std::string makeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "tillora-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so path then holds the real folder.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
  return path;
}

}  // namespace

void PrintTo(const Value& value, std::ostream* out) { *out << (value.isUndefined() ? "undefined" : toJson(value)); }

RuntimeTest::RuntimeTest() : storageFolder_(makeTemporaryFolder()) {
  setenv("TZ", "UTC", 1);
  tzset();
  startRun();
}

RuntimeTest::~RuntimeTest() {
  // The run ends before the check, so problems reported while it shuts down still fail the test.
  run_.reset();
  EXPECT_THAT(problems_, testing::IsEmpty());
  std::filesystem::remove_all(storageFolder_);
}

void RuntimeTest::restart() {
  run_.reset();
  startRun();
}

std::vector<std::string> RuntimeTest::takeProblems() { return std::exchange(problems_, {}); }

Object* RuntimeTest::owner() { return &perRun<TestOwner>(); }

void RuntimeTest::startRun() {
  // A restarted run begins at the same time and with the same seed as the first; virtual time does
  // not carry over.
  run_.emplace(RunOptions{.virtualTime = kStartTime, .randomSeed = 1});
  setTraceSink([this](std::string_view line) { traced_.emplace_back(line); });
  setProblemSink([this](Problem, std::string_view detail) { problems_.emplace_back(detail); });
  // Test programs are in <build>/bin, and the art is in <build>/res.
  mountFolders(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(), storageFolder_);
}

}  // namespace tillora
