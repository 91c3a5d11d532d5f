#include "game/control/http/JsonParser.h"

#include "runtime/core/Json.h"

namespace tillora {

Value JsonParser::parser(const Value& raw) {
  if (!raw.isText()) return {};
  const std::string text = raw.toText();
  if (auto strict = parseJson(text)) return *strict;
  return parseJsonLenient(text).value_or(Value());
}

}  // namespace tillora
