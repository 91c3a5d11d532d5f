#include "game/ferrin/vantlock/StringUtil.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora::vantlock {
namespace {

constexpr std::string_view kWhitespace = " \t\n\f\r";

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool isLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(char16_t c) { return isLetter(c) || isDigit(c); }
bool isWordChar(char16_t c) { return isLetterOrDigit(c) || c == '_'; }
bool isNameChar(char16_t c) { return isWordChar(c) || c == '-'; }
bool isWide(char16_t c) { return c > 0xff; }

using CharTest = bool (*)(char16_t);

std::u16string trimmedUnits(std::string_view text) { return toUtf16(StringUtil::trim(text)); }

// Cuts off the leading characters that pass, and says how many they were.
size_t skip(std::u16string_view& text, CharTest passes) {
  const size_t count = std::find_if_not(text.begin(), text.end(), passes) - text.begin();
  text.remove_prefix(count);
  return count;
}

bool skip(std::u16string_view& text, std::u16string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool consistsOf(std::u16string_view text, CharTest passes) { return skip(text, passes) > 0 && text.empty(); }

bool beginsWithDomain(std::u16string_view text) {
  while (skip(text, isNameChar) > 0 && skip(text, u".")) {
    if (text.size() >= 2 && isWordChar(text[0]) && isWordChar(text[1])) return true;
  }
  return false;
}

bool isMonthAndDay(std::u16string_view digits) { return digits.substr(0, 2) <= u"12" && digits.substr(2, 2) <= u"31"; }

}  // namespace

bool StringUtil::isEmail(std::string_view text) {
  const std::u16string units = trimmedUnits(text);
  for (size_t at = 1; at < units.size(); ++at) {
    const bool followsName = isNameChar(units[at - 1]) || units[at - 1] == '.';
    if (units[at] == '@' && followsName && beginsWithDomain(std::u16string_view(units).substr(at + 1))) return true;
  }
  return false;
}

bool StringUtil::isNumber(std::string_view text) { return !std::isnan(parseNumber(text)); }

bool StringUtil::isDouble(std::string_view text) {
  const std::u16string units = trimmedUnits(text);
  std::u16string_view rest = units;
  if (!skip(rest, u"+")) skip(rest, u"-");
  return skip(rest, isDigit) > 0 && (rest.empty() || (skip(rest, u".") && consistsOf(rest, isDigit)));
}

bool StringUtil::isInteger(std::string_view text) { return isDouble(text) && !contains(text, "."); }

bool StringUtil::isEnglish(std::string_view text) { return consistsOf(trimmedUnits(text), isLetter); }

bool StringUtil::isChinese(std::string_view text) {
  return consistsOf(trimmedUnits(text), [](char16_t c) { return c >= 0x0391 && c <= 0xffe5; });
}

bool StringUtil::isDoubleChar(std::string_view text) { return consistsOf(trimmedUnits(text), isWide); }

bool StringUtil::hasChineseChar(std::string_view text) { return std::ranges::any_of(toUtf16(text), isWide); }

bool StringUtil::isCertId(std::string_view text) {
  std::u16string id = trimmedUnits(text);
  if (id.size() == 18 && id.back() == 'X') id.back() = '0';
  if (!consistsOf(id, isDigit) || id[0] == '0') return false;
  if (id.size() == 15) return isMonthAndDay(id.substr(8));
  return id.size() == 18 && id[6] != '0' && isMonthAndDay(id.substr(10));
}

bool StringUtil::hasAccountChar(std::string_view text, int len) {
  const std::u16string name = trimmedUnits(text);
  return consistsOf(name, isNameChar) && isLetterOrDigit(name[0]) && std::ssize(name) - 1 <= (len < 10 ? 15 : len);
}

bool StringUtil::isURL(std::string_view text) {
  const std::u16string units = trimmedUnits(toLower(text));
  std::u16string_view rest = units;
  return skip(rest, u"http://") && skip(rest, isLetterOrDigit) > 0 && skip(rest, u".") &&
         skip(rest, isLetterOrDigit) > 0 && rest.find_first_of(u"<>\"") == std::u16string_view::npos;
}

bool StringUtil::isWhitespace(std::string_view text) { return text.size() == 1 && contains(kWhitespace, text); }

std::string StringUtil::ltrim(std::string_view text) {
  return std::string(text.substr(std::min(text.find_first_not_of(kWhitespace), text.size())));
}

std::string StringUtil::rtrim(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(kWhitespace) + 1));
}

bool StringUtil::equalsIgnoreCase(std::string_view a, std::string_view b) { return toLower(a) == toLower(b); }

std::string StringUtil::replace(std::string_view text, std::string_view search, std::string_view with) {
  return join(split(text, search), with);
}

std::string StringUtil::addAt(std::string_view text, std::string_view value, int position) {
  return replaceAt(text, value, position, std::max(position, 0));
}

std::string StringUtil::replaceAt(std::string_view text, std::string_view value, int begin, int end) {
  return utf16Substr(text, 0, std::max(begin, 0)) + std::string(value) + utf16Substr(text, end);
}

std::u16string StringUtil::utf16to8(std::u16string_view units) {
  std::u16string bytes;
  for (const char16_t unit : units) {
    if (unit >= 1 && unit <= 0x7f) {
      bytes += unit;
      continue;
    }
    if (unit >= 0x800) bytes += static_cast<char16_t>(0xe0 | unit >> 12);
    bytes += static_cast<char16_t>((unit >= 0x800 ? 0x80 : 0xc0) | (unit >> 6 & 0x3f));
    bytes += static_cast<char16_t>(0x80 | (unit & 0x3f));
  }
  return bytes;
}

std::u16string StringUtil::utf8to16(std::u16string_view bytes) {
  std::u16string units;
  size_t position = 0;
  const auto nextBits = [&] { return position < bytes.size() ? bytes[position++] & 0x3f : 0; };
  while (position < bytes.size()) {
    const char16_t first = bytes[position++];
    const int kind = first >> 4;
    if (kind <= 7) units += first;
    if (kind == 12 || kind == 13) units += static_cast<char16_t>((first & 0x1f) << 6 | nextBits());
    if (kind == 14) {
      const int middle = nextBits();
      units += static_cast<char16_t>((first & 0x0f) << 12 | middle << 6 | nextBits());
    }
  }
  return units;
}

std::string StringUtil::encodeCharset(std::string_view text, const std::string& charset) {
  return decodeCharset(text, charset);
}

}  // namespace tillora::vantlock
