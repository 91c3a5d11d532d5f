// What the benchmarks have measured, printed beside its targets when the last of them has run.
#pragma once

#include <string>
#include <vector>

namespace tillora::bench {

void reportAtMost(std::string what, double measured, double target);
// A figure that has no target of its own.
void report(std::string what, double measured);
// A count that a busy machine does not change, such as a frame's draw calls: the run fails when it passes its target.
void requireAtMost(std::string what, double measured, double target);
void printFigures();
// Whether a figure of requireAtMost passed its target.
bool anyRequirementMissed();

// With --draw-calls the scenes' frames are counted and not timed, and only the figures of requireAtMost are kept.
void countOnly();
bool countingOnly();

double median(std::vector<double> values);

}  // namespace tillora::bench
