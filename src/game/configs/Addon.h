// The add-on file: feature switches and settings in named sections, which each feature reads for itself.
//
//   Addon::xml().child("hiveCfg").value("open").toInt()
#pragma once

#include <string>

#include "runtime/core/Xml.h"

namespace tillora {

class Addon {
 public:
  struct PoolLevel {
    int level = 1;
    std::string name;
    int maxsize = 6;  // The room in the pond.
  };

  // The root element; empty before the first login and after logging out.
  static const Xml& xml();
  static void setXml(Xml document);

  // The defaults, level included, for a level that is not listed.
  static PoolLevel getPoolLevel(int level);
};

}  // namespace tillora
