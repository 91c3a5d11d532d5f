/*
 * Gives each fuzz target a scratch folder for its lifetime and runs actions in a fresh Run with a
 * fixed clock and random seed. Handler errors are collected during the action and thrown once the
 * run has ended, before leftover objects are counted. Registrations fill one shared map of targets
 * by name.
 */
#include "tests/fuzz/Target.h"

#include <cstdlib>
#include <filesystem>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/storage/File.h"

namespace tillora::fuzz {
namespace {

// Noon UTC on Monday, 15 June 2026.
constexpr double kStartTime = 1781524800000;

}  // namespace

Target::Target() : scratchFolder_(std::filesystem::temp_directory_path() / "tillora-fuzz-XXXXXX") {
  require(mkdtemp(scratchFolder_.data()), "cannot create " + scratchFolder_);
}

Target::~Target() { std::filesystem::remove_all(scratchFolder_); }

bool Target::isFinding(std::string_view handlerError) const {
  // With a target that takes code, an error counts if it mentions an empty reference; with the
  // others any error does.
  return !takesCode() || contains(handlerError, "empty reference");
}

std::vector<Bytes> FreshRunTarget::seeds() {
  std::vector<Bytes> made;
  inRun([&] { made = makeSeeds(); });
  return made;
}

void FreshRunTarget::feed(std::string_view input) {
  inRun([&] { read(input); });
}

void FreshRunTarget::inRun(const std::function<void()>& action) {
  // Programs are in <build>/bin, and the game's files in <build>.
  static const std::string applicationFolder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  // Counted before the run exists and compared after its block has closed, so the run's own
  // objects are no leak.
  const size_t objectsBefore = Object::liveCount();
  std::string handlerErrors;
  {
    const Run run({.virtualTime = kStartTime, .randomSeed = 1});
    setProblemSink([&](Problem problem, std::string_view detail) {
      if (problem == Problem::HandlerError && isFinding(detail)) handlerErrors.append(detail) += '\n';
    });
    mountFolders(applicationFolder, scratchFolder());
    action();
  }
  require(handlerErrors.empty(), handlerErrors);
  require(mayLeak() || Object::liveCount() == objectsBefore, "objects have outlived the run");
}

std::map<std::string, std::unique_ptr<Target> (*)()>& targets() {
  // Built on the first call, so registrations made during static initialisation find it ready in
  // whatever order the files come.
  static std::map<std::string, std::unique_ptr<Target> (*)()> registered;
  return registered;
}

void require(bool condition, std::string_view finding) {
  if (!condition) throw std::logic_error(std::string(finding));
}

}  // namespace tillora::fuzz
