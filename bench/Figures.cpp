/*
 * Collects the figures in one list, in the order reported, for printFigures and
 * anyRequirementMissed to read after the runs. countOnly has to come before the first report, as
 * it holds back only later ones.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tillora::bench {
namespace {

struct Figure {
  std::string what;
  double measured;
  std::optional<double> target;
  bool required = false;
};

std::vector<Figure> figures;
bool onlyCounts = false;

}  // namespace

void reportAtMost(std::string what, double measured, double target) {
  if (!onlyCounts) figures.push_back({std::move(what), measured, target});
}

void report(std::string what, double measured) {
  if (!onlyCounts) figures.push_back({std::move(what), measured});
}

void requireAtMost(std::string what, double measured, double target) {
  figures.push_back({std::move(what), measured, target, true});
}

bool anyRequirementMissed() {
  // The negated comparison makes a NaN count as missed. Only requireAtMost sets required, and it
  // gives a target too, so the dereference holds.
  return std::ranges::any_of(
      figures, [](const Figure& figure) { return figure.required && !(figure.measured <= *figure.target); });
}

void countOnly() { onlyCounts = true; }
bool countingOnly() { return onlyCounts; }

void printFigures() {
  fmt::print("\n{:<72}{:>10}{:>10}\n", "", "measured", "at most");
  for (const auto& [what, measured, target, required] : figures) {
    fmt::print("{:<72}{:>10.{}f}", what, measured, measured == std::floor(measured) ? 0 : 2);
    if (target) fmt::print("{:>10}  {}", *target, measured <= *target ? "met" : "MISSED");
    fmt::print("\n");
  }
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  // For an even count this is the upper of the middle two: 3 for 1, 2, 3, 4. An empty list throws.
  return values.at(values.size() / 2);
}

}  // namespace tillora::bench
