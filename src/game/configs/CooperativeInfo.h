// The co-operative file, whose sections the mine reads for itself.
#pragma once

#include "runtime/core/Xml.h"

namespace tillora {

class CooperativeInfo {
 public:
  // The root element; empty before the first login.
  static const Xml& xml();
  static void setXml(Xml document);
};

}  // namespace tillora
