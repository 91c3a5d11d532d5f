// Everything that the art sources make, as a list of independent products.
#pragma once

#include <string>
#include <vector>

#include "tools/artpack/Node.h"

namespace tillora::artpack {

// An <atlas> with all of one source's regions for one set; a <movie>, which may be the library of one source's clips;
// a <picture>, a <sound> or a <file>.
struct Product {
  Node node;
  std::vector<std::string> paths;  // relative to the build folder

  // The content of each path.
  std::vector<std::string> make() const;
};

// The parsed .xml files below the folder, in name order.
std::vector<Node> readSources(const std::string& folder);

// Throws SourceError, also where two regions, two clips or two files share a name.
std::vector<Product> catalog(const std::vector<Node>& sources);

}  // namespace tillora::artpack
