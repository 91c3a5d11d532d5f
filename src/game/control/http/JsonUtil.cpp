#include "game/control/http/JsonUtil.h"

#include <cmath>

#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

double readNumber(const Value& obj, std::string_view attr, double (*parse)(std::string_view)) {
  if (attr.empty()) return 0;
  const bool isScalar = obj.isNumber() || obj.isText() || obj.isBoolean();
  if (isScalar && !std::isnan(obj.toNumber())) return obj.toNumber();
  const Value field = obj[attr];
  return field.isNone() ? 0 : parse(field.toText());
}

}  // namespace

double JsonUtil::getNumberAttribute(const Value& obj, std::string_view attr) {
  return readNumber(obj, attr, parseFloat);
}

int JsonUtil::getIntAttribute(const Value& obj, std::string_view attr) {
  return toInt(readNumber(obj, attr, [](std::string_view text) { return parseInt(text, 10); }));
}

std::optional<std::string> JsonUtil::getStrAttribute(const Value& obj, std::string_view attr) {
  const Value field = obj[attr];
  if (attr.empty() || field.isNone()) return "";
  if (!field.isText()) return std::nullopt;
  return field.toText();
}

std::function<Ref<DisplayObject>()> JsonUtil::getClass(std::string_view name) { return Utils::getClass(name); }

Ref<BitmapData> JsonUtil::getCachedBitmapData(const std::string& name, int width, int height) {
  return Utils::getCachedBitmapData(name, width, height);
}

}  // namespace tillora
