// What the benchmarks have measured, printed beside its targets when the last of them has run.
#pragma once

#include <string>
#include <vector>

namespace tillora::bench {

void reportAtMost(std::string what, double measured, double target);
// A figure that has no target of its own.
void report(std::string what, double measured);
void printFigures();

double median(std::vector<double> values);

}  // namespace tillora::bench
