// The clocks that the benchmarks read, all in milliseconds.
#pragma once

namespace tillora::bench {

double wallClock();
// The CPU time of the calling thread, and of all threads. Unlike the wall clock they hardly notice a busy machine.
double threadCpu();
double processCpu();

}  // namespace tillora::bench
