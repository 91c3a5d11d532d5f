// The interpreter's facade: the names that scripts are offered.
//
//   auto app = Script::getAPI("app").as<IFarmApplication>();
#pragma once

#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class Script {
 public:
  static void addAPI(std::string_view name, Value value);
  // Null for a name that is not registered, or whose value is falsy. "app" is there from the application's start.
  static Value getAPI(std::string_view name);
};

}  // namespace tillora
