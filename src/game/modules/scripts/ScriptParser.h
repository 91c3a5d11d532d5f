// Makes a running object of a downloaded class text, and stores it in ScriptUtil's table under the class's name.
// Both operations throw when the text does not parse, or its fields or constructor fail.
#pragma once

#include <string_view>

#include "runtime/core/Callback.h"

namespace tillora {

class DY;

struct ScriptParser {
  // `data` is the text, as a zlib stream or as it is.
  static void parseScpt(std::string_view data, Callback<> parseComplete = {});
  static Ref<DY> formatScpt(std::string_view script);
};

}  // namespace tillora
