/*
 * Looks up a request's headers and fields and cuts forms, queries and cookies into them; header
 * names match in any case, field names exactly.
 */
#include "server/Http.h"

#include "runtime/core/Text.h"

namespace tillora::server {

std::string Request::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (toLower(key) == toLower(name)) return value;
  }
  return {};
}

const std::string* Request::field(const std::string& name) const {
  for (const Fields* fields : {&form, &query}) {
    if (const auto found = fields->find(name); found != fields->end()) return &found->second;
  }
  return nullptr;
}

Fields parseFields(std::string_view text, char separator) {
  Fields fields;
  for (const std::string& piece : split(text, std::string(1, separator))) {
    // Plus signs become spaces before the decoding, so an encoded plus survives: "a=1+2%2B" gives
    // "1 2+".
    const std::string pair = replaceAll(trim(piece), "+", " ");
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    fields[percentDecode(pair.substr(0, equals))] = equals == pair.npos ? "" : percentDecode(pair.substr(equals + 1));
  }
  return fields;
}

}  // namespace tillora::server
