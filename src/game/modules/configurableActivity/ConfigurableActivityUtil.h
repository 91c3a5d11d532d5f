// Small services of the activity engine.
#pragma once

#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

struct ConfigurableActivityUtil {
  // A map of texts from "a=1&b=2". In a value, "@%" stands for "=".
  static Value unserializeStringParams(std::string_view text);
};

}  // namespace tillora
