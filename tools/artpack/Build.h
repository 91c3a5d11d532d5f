// Brings a build folder up to date with the catalog, making only what neither the folder nor the cache already holds.
#pragma once

#include <string>
#include <vector>

#include "tools/artpack/Catalog.h"

namespace tillora::artpack {

struct BuildCounts {
  int made = 0, fromCache = 0;
};

// Also removes the files of an earlier build that no source makes any more.
BuildCounts build(const std::vector<Product>& products, const std::string& folder, const std::string& cacheFolder);

}  // namespace tillora::artpack
