// Packs drawn regions into one picture, and describes where each lies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/artpack/Image.h"
#include "tools/artpack/Node.h"

namespace tillora::artpack {

constexpr int kMaxAtlasSide = 2048;

class Atlas {
 public:
  // Draws the <region> elements. Fails when they cannot be packed at one pixel to the unit.
  explicit Atlas(const std::vector<Node>& regions);

  // Two pixels to the unit where they fit, else one.
  double bestDensity() const { return bestDensity_; }

  struct Files {
    Bytes png;
    std::string xml;
  };
  Files pack(double density, const std::string& imagePath) const;

 private:
  struct Layout {
    std::vector<Box> cells;
    double width = 0, height = 0;
  };
  std::optional<Layout> layOut(double density) const;

  const std::vector<Node>& regions_;
  double bestDensity_ = 2;
  std::vector<Image> images_;
};

// Puts boxes of the given sizes on shelves, in the given order, and returns what they cover with the gap around it.
Box shelve(const std::vector<Box*>& boxes, double width, double gap);

}  // namespace tillora::artpack
