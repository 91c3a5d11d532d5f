// How far the host is from opening a plot. The last six need harvest experience in place of a level.
#pragma once

#include <string>

namespace tillora {

struct NewLandProgress {
  static constexpr int kFirstNewLand = 24;

  // For the plot at `index`. One that the add-on file does not list needs nothing.
  NewLandProgress(int index, double newexp);

  // From 0 to 1.
  double ratio = 1;
  double remaining = 0;
  // "9999", "3.6万".
  std::string remainingText() const;
};

}  // namespace tillora
