// What libFuzzer calls, for the one target that is linked in. With `--seeds=FOLDER` the target's seeds are written
// there first; all other arguments are libFuzzer's.
#include <cstdlib>
#include <fstream>
#include <random>

#include "tests/fuzz/Target.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace tillora::fuzz {
namespace {

constexpr std::string_view kSeedsOption = "--seeds=";
constexpr std::string_view kAwkwardValues[] = {
    "0",     "-1",     "1",      "7",    "99",   "0.5", "65536", "2147483647", "-2147483648", "4294967296",
    "1e308", "-1e308", "1e-300", "null", "true", "[]",  "{}",    "[[]]",       "\"\"",        "\"x\""};

Target* target = nullptr;
bool leaksAllowed = false;

void writeSeeds(std::string_view folder) {
  int count = 0;
  for (const Bytes& seed : target->seeds()) {
    std::ofstream(std::string(folder) + "/seed-" + std::to_string(++count), std::ios::binary) << seed;
  }
}

// Changing bytes seldom makes one well-formed value of another. This replaces the first number from some place on, or
// a quoted word with its quotes.
bool replaceValue(std::string& text, std::minstd_rand& random) {
  const bool quoted = random() % 3 == 0;
  const size_t start = text.find_first_of(quoted ? "\"" : "-0123456789", random() % (text.size() + 1));
  if (start == text.npos) return false;
  const size_t end = quoted ? text.find('"', start + 1) : text.find_first_not_of("0123456789.", start + 1);
  if (end == text.npos) return false;
  text.replace(start, end + quoted - start, kAwkwardValues[random() % std::size(kAwkwardValues)]);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  target = targets().begin()->second().release();
  leaksAllowed = target->mayLeak();
  for (const std::string_view argument : std::span(*arguments, *count)) {
    if (argument.starts_with(kSeedsOption)) writeSeeds(argument.substr(kSeedsOption.size()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->feed({reinterpret_cast<const char*>(data), size});
  // Only now, so that the target goes before the statics that its first input has made.
  [[maybe_unused]] static const int registered = std::atexit([] { delete target; });
  return 0;
}

extern "C" int __lsan_is_turned_off() { return leaksAllowed; }

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  if (target->takesText() && random() % 2 == 0) {
    std::string text(data, data + size);
    if (replaceValue(text, random) && text.size() <= maxSize) return std::ranges::copy(text, data).out - data;
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace tillora::fuzz
