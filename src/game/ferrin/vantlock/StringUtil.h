// Validators for what players type, and small edits of text. Characters and positions count UTF-16 units, and every
// validator but isWhitespace() ignores white space around the text.
#pragma once

#include <string>
#include <string_view>

namespace tillora::vantlock {

struct StringUtil {
  // Whether an address stands anywhere in the text.
  static bool isEmail(std::string_view text);
  static bool isNumber(std::string_view text);
  static bool isDouble(std::string_view text);
  static bool isInteger(std::string_view text);
  static bool isEnglish(std::string_view text);
  static bool isChinese(std::string_view text);
  static bool isDoubleChar(std::string_view text);
  static bool hasChineseChar(std::string_view text);
  // The shape of an identity-card number of 15 or 18 characters; the check digit is not worked out.
  static bool isCertId(std::string_view text);
  // A letter or digit, then up to `len` of those, "_" or "-". A `len` below 10 counts as 15.
  static bool hasAccountChar(std::string_view text, int len = 15);
  // For "http://" only.
  static bool isURL(std::string_view text);
  static bool isWhitespace(std::string_view text);

  static std::string trim(std::string_view text) { return ltrim(rtrim(text)); }
  static std::string ltrim(std::string_view text);
  static std::string rtrim(std::string_view text);
  static bool beginsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
  static bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
  static bool equals(std::string_view a, std::string_view b) { return a == b; }
  static bool equalsIgnoreCase(std::string_view a, std::string_view b);

  static std::string replace(std::string_view text, std::string_view search, std::string_view with);
  static std::string remove(std::string_view text, std::string_view search) { return replace(text, search, ""); }
  static std::string addAt(std::string_view text, std::string_view value, int position);
  // A negative `end` counts from the end of the text.
  static std::string replaceAt(std::string_view text, std::string_view value, int begin, int end);
  static std::string removeAt(std::string_view text, int begin, int end) { return replaceAt(text, "", begin, end); }
  static std::string fixNewlines(std::string_view text) { return replace(text, "\r\n", "\n"); }

  // Between units and a text of byte values. Each unit is encoded by itself, and 0 takes two bytes.
  static std::u16string utf16to8(std::u16string_view units);
  static std::u16string utf8to16(std::u16string_view bytes);
  // The text's UTF-8 bytes, read as text of another character set.
  static std::string encodeCharset(std::string_view text, const std::string& charset);
};

}  // namespace tillora::vantlock
