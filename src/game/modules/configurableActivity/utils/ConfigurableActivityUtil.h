// The parameter strings of activity views and custom signals: "key=value&key=value", with "@%" for "=" in a value.
#pragma once

#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

struct ConfigurableActivityUtil {
  // A map of texts. Keys that are empty or "undefined" are skipped; a key without "=" gets the empty text.
  static Value unserializeStringParams(std::string_view text);
};

}  // namespace tillora
