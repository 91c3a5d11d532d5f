#include "game/control/http/RequestLog.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace tillora {
namespace {

bool isCredential(std::string_view field) {
  const std::string name = toLower(field);
  return contains(name, "token") || contains(name, "cookie") || name.ends_with("key") || name == "g_tk";
}

// The identity check sends the player's real name and identity card number.
bool isPrivate(std::string_view field) { return isCredential(field) || field == "certId" || field == "name"; }

// The position of the quote that closes the JSON text opened at `open`, or the end.
size_t closingQuote(std::string_view text, size_t open) {
  size_t at = open + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return std::min(at, text.size());
}

}  // namespace

std::string loggableUrl(std::string_view url) {
  const size_t mark = url.find('?');
  if (mark == std::string_view::npos) return std::string(url);
  auto fields = split(url.substr(mark + 1), "&");
  for (std::string& field : fields) {
    const size_t equals = field.find('=');
    if (equals != std::string::npos && isPrivate(percentDecode(field.substr(0, equals)))) field.resize(equals + 1);
  }
  return std::string(url.substr(0, mark + 1)) + join(fields, "&");
}

std::string loggableForm(const Value& form) {
  std::string text;
  for (const auto& [name, value] : form.entries())
    text += name + " : " + (isPrivate(name) ? "" : value.toText()) + ", ";
  return text;
}

std::string loggableAnswer(std::string_view text) {
  std::string result;
  std::string_view previous;
  for (size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"')) {
    const size_t close = closingQuote(text, open);
    const std::string_view quoted = text.substr(open + 1, close - open - 1);
    const bool isHidden = trim(text.substr(0, open)) == ":" && isCredential(previous);
    result += text.substr(0, open + 1);
    if (!isHidden) result += quoted;
    result += text.substr(close, 1);
    previous = quoted;
    text.remove_prefix(std::min(close + 1, text.size()));
  }
  return result += text;
}

}  // namespace tillora
