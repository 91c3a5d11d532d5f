// Counts the program's calls of operator new.
#pragma once

#include <cstddef>

namespace tillora::bench {

// Those of the calling thread so far, which leaves out the graphics driver's workers.
size_t allocationCount();

}  // namespace tillora::bench
