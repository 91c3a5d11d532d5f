// The run's random source, which tests seed. Not for secrets.
#pragma once

#include <cstdint>

namespace tillora {

// From 0 up to, but not including, 1.
double randomNumber();
// From `low` to `high`, both included.
int randomInt(int low, int high);
void seedRandom(uint32_t seed);

}  // namespace tillora
