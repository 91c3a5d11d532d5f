// Feeds every target its seeds, those seeds cut short, and the inputs in corpus/<target>/, each of which was a finding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

// Relative, so the tests have to run from the project's root. Elsewhere inputsOf would quietly
// return the seeds alone, while BelongsToTargets would throw.
const std::filesystem::path kCorpus = "tests/fuzz/corpus";

std::map<std::string, Bytes> inputsOf(const std::string& name, Target& target) {
  std::map<std::string, Bytes> inputs{{"nothing", ""}};
  int count = 0;
  for (const Bytes& seed : target.seeds()) {
    const std::string label = "seed " + std::to_string(++count);
    inputs[label] = seed;
    // Keeps the first two thirds, rounded down: 10 bytes leave 6, and a single byte leaves none.
    inputs[label + ", cut short"] = seed.substr(0, seed.size() * 2 / 3);
  }
  if (!exists(kCorpus / name)) return inputs;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus / name)) {
    std::ifstream file(entry.path(), std::ios::binary);
    inputs[entry.path()] = Bytes(std::istreambuf_iterator<char>(file), {});
  }
  return inputs;
}

// One target takes all of its inputs, in the order of their labels, so a failure may depend on the
// inputs fed before it.
TEST(Corpus, HasNoFindings) {
  for (const auto& [name, makeTarget] : targets()) {
    const std::unique_ptr<Target> target = makeTarget();
    for (const auto& [label, input] : inputsOf(name, *target)) {
      EXPECT_NO_THROW(target->feed(input)) << name << ": " << label;
    }
  }
}

// A folder whose name matches no target would never be read by inputsOf, and its inputs would go
// untested unnoticed.
TEST(Corpus, BelongsToTargets) {
  for (const auto& folder : std::filesystem::directory_iterator(kCorpus)) {
    EXPECT_TRUE(targets().contains(folder.path().filename())) << folder;
  }
}

}  // namespace
}  // namespace tillora::fuzz
