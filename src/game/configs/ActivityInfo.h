// The activity-package file: `act_package` elements, each with the time during which its activity runs.
#pragma once

#include "runtime/core/Xml.h"

namespace tillora {

class ActivityInfo {
 public:
  // The root element; empty before the first login.
  static const Xml& xml();
  static void setXml(Xml document);
};

}  // namespace tillora
