/*
 * Reads POSIX clocks and turns their seconds and nanoseconds into milliseconds: 2 s and
 * 500,000,000 ns make 2500.
 */
#include "bench/Clocks.h"

#include <ctime>

namespace tillora::bench {
namespace {

double read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double wallClock() { return read(CLOCK_MONOTONIC); }
double threadCpu() { return read(CLOCK_THREAD_CPUTIME_ID); }
double processCpu() { return read(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace tillora::bench
