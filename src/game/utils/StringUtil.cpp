/*
 * Shortens and escapes text for display, derives names and cache keys from URLs, and fills
 * numbered placeholders. The URL methods share namePieces(), and the cache key is put together
 * from the other two, so a change to either changes the keys. Unescaping and placeholder filling
 * go through the text once, from left to right, and do not look again at what they have put in.
 */
#include "game/utils/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/utils/CommonUtil.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

// The last part of the URL's path, split at its dots.
std::vector<std::string> namePieces(std::string_view url) { return split(url.substr(url.rfind('/') + 1), "."); }

// The first `count` units and "..", without half of a surrogate pair.
std::string shortened(std::u16string_view units, size_t count) {
  // A low surrogate at the cut means that its high half is the last unit kept, so the cut moves
  // back by one. This reads units[count], so count must be below the length.
  if ((units[count] & 0xFC00) == 0xDC00) --count;
  return toUtf8(units.substr(0, count)) + "..";
}

}  // namespace

std::string StringUtil::formatName(std::string_view name) {
  constexpr size_t kTagWidth = 4;
  const std::u16string units = toUtf16(name);
  // From seven units on, the widths no longer matter: "abcdefg" becomes "abcd..", while "abcdef",
  // only 3 wide, stays whole.
  if (units.size() > 6) return shortened(units, kTagWidth);
  double width = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    // A unit above 255 counts as one and any other as half. Five Chinese characters exceed 4 at
    // the fifth, so the first four remain; "ab" before four of them is 5 wide and loses only the
    // last.
    width += units[i] > 255 ? 1 : 0.5;
    if (width > kTagWidth) return shortened(units, i);
  }
  return std::string(name);
}

std::string StringUtil::htmlEscape(std::string_view text) {
  // "&" has to be replaced first. Done last, it would also catch the "&" of the references just
  // written and turn "&lt;" into "&amp;lt;".
  return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string StringUtil::htmlUnescape(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kReferences[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
  std::string plain;
  plain.reserve(text.size());
  while (!text.empty()) {
    // Takes a whole reference or a single character from the front. "&amp;lt;" gives "&", and then
    // "lt;" is copied letter by letter, so the result is "&lt;" and not "<".
    const auto reference =
        std::ranges::find_if(kReferences, [&](const auto& entry) { return text.starts_with(entry.first); });
    if (reference != std::end(kReferences)) {
      plain += reference->second;
      text.remove_prefix(reference->first.size());
    } else {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

std::string StringUtil::toMemStr(double size) { return CommonUtil::getSizeStr(std::isnan(size) ? 0 : size); }

// What follows "_v_" is dropped, so a_v_3.png and a_v_4.png share the cache key a_png. For a URL
// without a slash, npos + 1 wraps to 0 and the whole of it is taken as the name.
std::string StringUtil::getFileNameByURL(std::string_view url) { return split(namePieces(url)[0], "_v_")[0]; }

std::string StringUtil::getFileTypeByURL(std::string_view url) {
  const auto pieces = namePieces(url);
  return pieces.size() > 1 ? pieces[1] : "";
}

std::string StringUtil::getCacheKeyByURL(std::string_view url) {
  return getFileNameByURL(url) + "_" + getFileTypeByURL(url);
}

std::string StringUtil::formatTexutreName(std::string_view prefix, int index) {
  return std::string(prefix) + (index > 0 ? "_" + std::to_string(index) : "");
}

// One pass, so that a placeholder inside a value, such as a player's name, stays as it is.
std::string StringUtil::substituteList(std::string_view text, const Value::List& values) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open);
    // A brace that opens no known placeholder is copied alone. One character is still consumed, so
    // the loop moves on.
    std::string placeholder = "{", replacement = "{";
    // Runs one past the last value: with two values "{0}" and "{1}" are filled, "{2}" is removed
    // and "{3}" stays as text.
    for (size_t index = 0; index <= values.size(); ++index) {
      const std::string candidate = "{" + std::to_string(index) + "}";
      if (!text.starts_with(candidate)) continue;
      placeholder = candidate;
      replacement = index < values.size() ? values[index].toText() : "";
    }
    result += replacement;
    text.remove_prefix(placeholder.size());
  }
  return result += text;
}

}  // namespace tillora
