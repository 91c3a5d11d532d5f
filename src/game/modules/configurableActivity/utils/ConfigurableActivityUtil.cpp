/*
 * Splits a parameter string into pairs at "&" and each pair at "=", and gathers the results in a
 * map.
 */
#include "game/modules/configurableActivity/utils/ConfigurableActivityUtil.h"

#include "runtime/core/Text.h"

namespace tillora {

Value ConfigurableActivityUtil::unserializeStringParams(std::string_view text) {
  const Value params = Value::map();
  for (const std::string& pair : split(text, "&")) {
    const auto pieces = split(pair, "=");
    if (pieces[0].empty() || pieces[0] == "undefined") continue;
    // Only the piece after the first "=" is kept: "q=a=b" stores "a", while "q=a@%b" stores "a=b".
    params.set(pieces[0], pieces.size() > 1 ? replaceAll(pieces[1], "@%", "=") : "");
  }
  return params;
}

}  // namespace tillora
