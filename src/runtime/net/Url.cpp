/*
 * Takes URLs apart and turns form fields into text and back. Url::parse() cuts one part after
 * another off the front of the text, so its steps depend on their order. Malformed text is not
 * rejected by checks here, but read as far as the delimiters allow.
 */
#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

constexpr size_t kNone = std::string_view::npos;

// Removes the text up to the first of `ends`, or all of it, and answers that.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
  const std::string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(taken.size());
  return taken;
}

bool isScheme(std::string_view text) {
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

// Pluses go first, so that an encoded plus survives: "a+b%2Bc" becomes "a b+c".
std::string decodeField(std::string_view text) { return percentDecode(replaceAll(text, "+", " ")); }

}  // namespace

Url Url::parse(std::string_view text) {
  Url url;
  // A colon counts only after a valid scheme name, so "/a:b" is all path.
  if (const size_t colon = text.find(':'); colon != kNone && isScheme(text.substr(0, colon))) {
    url.scheme = toLower(text.substr(0, colon));
    text.remove_prefix(colon + 1);
  }
  if (text.starts_with("//")) {
    text.remove_prefix(2);
    std::string_view authority = takeUntil(text, "/\\?#");
    // Drops any user name and password. Without an '@', rfind() gives npos, and adding 1 wraps it
    // to 0, so nothing is removed.
    authority.remove_prefix(authority.rfind('@') + 1);
    // The last colon counts, as an IPv6 address has its own: "[::1]:80" has port 80, while "[::1]"
    // ends in a bracket and has none.
    if (const size_t colon = authority.rfind(':'); colon != kNone && !authority.ends_with(']')) {
      url.port = toInt(parseInt(authority.substr(colon + 1), 10));
      authority = authority.substr(0, colon);
    }
    url.host = toLower(authority);
  }
  url.path = takeUntil(text, "?#");
  // The question mark itself is not kept, nor is anything from a '#' on.
  if (text.starts_with('?')) url.query = takeUntil(text, "#").substr(1);
  return url;
}

std::string encodeForm(const Value& fields) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : fields.entries()) {
    // A list gives one pair for each item, so [1, 2] under "a" becomes "a=1&a=2", and an empty
    // list gives none.
    for (const Value& item : value.isList() ? value.values() : Value::List{value}) {
      pairs.push_back(percentEncode(key) + "=" + percentEncode(item.toText()));
    }
  }
  return join(pairs, "&");
}

Value decodeForm(std::string_view text) {
  const Value fields = Value::map();
  for (const std::string& pair : split(text, "&")) {
    if (pair.empty()) continue;
    // The first '=' divides the pair, so "a=b=c" has the value "b=c". A pair without one is all
    // key.
    const size_t equals = pair.find('=');
    const std::string key = decodeField(pair.substr(0, equals));
    const Value value = equals == kNone ? "" : decodeField(pair.substr(equals + 1));
    // A repeated key grows into a list: "a=1" gives a single value, a second "a=2" makes a list of
    // both, and a third is pushed onto it.
    if (const Value earlier = fields[key]; earlier.isList()) {
      earlier.push(value);
    } else {
      fields.set(key, earlier.isUndefined() ? value : Value::list({earlier, value}));
    }
  }
  return fields;
}

}  // namespace tillora
