/*
 * Turns a parameter text into a map in one pass, cutting at "&" first and then at "=".
 */
#include "game/modules/configurableActivity/ConfigurableActivityUtil.h"

#include "runtime/core/Text.h"

namespace tillora {

Value ConfigurableActivityUtil::unserializeStringParams(std::string_view text) {
  const Value params = Value::map();
  for (const std::string& pair : split(text, "&")) {
    const auto parts = split(pair, "=");
    // Drops pairs without a name, such as the empty piece in "a=1&&b=2".
    if (parts[0].empty() || parts[0] == "undefined") continue;
    // Only the second piece is the value, so "a=1=2" gives "1", while "a=1@%2" gives "1=2".
    params.set(parts[0], parts.size() > 1 ? replaceAll(parts[1], "@%", "=") : "");
  }
  return params;
}

}  // namespace tillora
