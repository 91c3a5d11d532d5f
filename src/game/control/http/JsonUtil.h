// Lenient readers for the fields of an answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class BitmapData;
class DisplayObject;

struct JsonUtil {
  // The number that the field's text begins with; 0 for a missing field. An `obj` that is itself a number, a numeric
  // text or a flag gives that number.
  static double getNumberAttribute(const Value& obj, std::string_view attr);
  static int getIntAttribute(const Value& obj, std::string_view attr);
  // The empty text for a missing field, and nothing for one that is no text.
  static std::optional<std::string> getStrAttribute(const Value& obj, std::string_view attr);

  // The art that a field names; see Utils.
  static std::function<Ref<DisplayObject>()> getClass(std::string_view name);
  static Ref<BitmapData> getCachedBitmapData(const std::string& name, int width = 0, int height = 0);
};

}  // namespace tillora
