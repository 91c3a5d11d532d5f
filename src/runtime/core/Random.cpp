#include "runtime/core/Random.h"

#include <random>

namespace tillora {
namespace {

// The standard fixes this engine's numbers but not those of its distributions, so none of them is used.
std::mt19937_64 engine;

}  // namespace

double randomNumber() { return static_cast<double>(engine() >> 11) * 0x1p-53; }

int randomInt(int low, int high) {
  if (high <= low) return low;
  const uint64_t choices = int64_t{high} - low + 1;
  return static_cast<int>(low + static_cast<int64_t>(engine() % choices));
}

void seedRandom(uint32_t seed) { engine.seed(seed); }

}  // namespace tillora
