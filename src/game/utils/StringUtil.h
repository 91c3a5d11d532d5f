// Short names, escaping, and the names and cache keys that come from URLs.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

struct StringUtil {
  // Shortened to the width of four Chinese characters and "..", for name tags.
  static std::string formatName(std::string_view name);
  // For what players type, before it goes between tags: "&", "<" and ">" become references, and nothing else changes,
  // white space at the ends included.
  static std::string htmlEscape(std::string_view text);
  // The text as it was typed, of one that htmlEscape wrote: each of its three references becomes its character again,
  // in one pass, so that a typed "&lt;" comes back as "&lt;".
  static std::string htmlUnescape(std::string_view text);
  static std::string toMemStr(double size);

  // Of "res/a_v_3.png": "a", "png" and "a_png". Without a dot the type is empty.
  static std::string getFileNameByURL(std::string_view url);
  static std::string getFileTypeByURL(std::string_view url);
  static std::string getCacheKeyByURL(std::string_view url);
  // "prefix_3"; the prefix alone for an index below 1.
  static std::string formatTexutreName(std::string_view prefix, int index);

  // Fills "{0}", "{1}" and so on, and removes the placeholder that comes next in number.
  template <class... Values>
  static std::string substitute(std::string_view text, const Values&... values) {
    return substituteList(text, {Value(values)...});
  }
  static std::string substituteList(std::string_view text, const Value::List& values);
};

}  // namespace tillora
