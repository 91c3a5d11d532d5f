/*
 * Decodes, converts and edits UTF-8 text. takeCodePoint() reads one character off the front and
 * appendUtf8() writes one; the UTF-16 conversions, the repair and the splitting into characters
 * are loops over these two, so they treat malformed bytes alike. Functions that count positions go
 * through UTF-16, while searching, splitting, trimming and escaping work straight on the bytes.
 * iconv takes over for other character sets. Nothing is kept between calls.
 */
#include "runtime/core/Text.h"

#include <fmt/core.h>
#include <iconv.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Codecs.h"

namespace tillora {
namespace {

constexpr char32_t kReplacement = 0xfffd, kFirstAstral = 0x10000, kLastCodePoint = 0x10ffff;
constexpr char32_t kHighSurrogates = 0xd800, kLowSurrogates = 0xdc00, kSurrogatesEnd = 0xe000;

bool isSurrogate(char32_t code) { return code >= kHighSurrogates && code < kSurrogatesEnd; }
bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Removes one character from the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
  const unsigned char lead = text.front();
  // The lead byte goes before it is checked, so that each call shortens the text and the callers'
  // loops end whatever the bytes are.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0 || lead >= 0xf8) return kReplacement;

  const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  // The mask drops the length bits of the lead. For e4 b8 ad, two bytes follow, so 0x3f >> 2 keeps
  // 4 of the lead; 4, 0x38 and 0x2d then join, six bits at a time, into 0x4e2d.
  char32_t code = lead & (0x3f >> following);
  for (int i = 0; i < following; ++i) {
    // A byte that does not continue the character stays in the text and is read next: e4 41 gives
    // U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // The smallest code that needs so many following bytes. It turns down overlong forms: c0 80
  // would decode to 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstAstral};
  return code < kSmallest[following] || code > kLastCodePoint || isSurrogate(code) ? kReplacement : code;
}

void appendUtf8(std::string& text, char32_t code) {
  constexpr unsigned kLeadBits[] = {0, 0xc0, 0xe0, 0xf0};
  const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstAstral ? 2 : 3;
  text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> pieces;
  while (!text.empty()) appendUtf8(pieces.emplace_back(), takeCodePoint(text));
  return pieces;
}

std::string shiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& byte : result) {
    if (byte >= from && byte < from + 26) byte = static_cast<char>(byte - from + to);
  }
  return result;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = takeCodePoint(text);
    if (code < kFirstAstral) {
      units += static_cast<char16_t>(code);
    } else {
      // U+1F600 less 0x10000 is 0xf600, whose upper bits 0x3d give d83d; the low ten bits, 0x200,
      // give de00. Those need no subtraction, as 0x10000 has none of them set.
      units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstAstral) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (code & 0x3ff));
    }
  }
  return units;
}

std::string toUtf8(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    // After the last unit `next` is 0, no low surrogate, so a high one at the end counts as lone.
    const char32_t unit = units[i], next = i + 1 < units.size() ? units[i + 1] : 0;
    if (!isSurrogate(unit)) {
      appendUtf8(text, unit);
    } else if (unit < kLowSurrogates && next >= kLowSurrogates && next < kSurrogatesEnd) {
      appendUtf8(text, kFirstAstral + ((unit - kHighSurrogates) << 10) + (next - kLowSurrogates));
      ++i;
    } else {
      appendUtf8(text, kReplacement);
    }
  }
  return text;
}

std::string repairUtf8(std::string_view text) {
  std::string repaired;
  while (!text.empty()) appendUtf8(repaired, takeCodePoint(text));
  return repaired;
}

int utf16Length(std::string_view text) { return static_cast<int>(toUtf16(text).size()); }

std::string utf16Substr(std::string_view text, int start, int count) {
  const std::u16string units = toUtf16(text);
  const int length = static_cast<int>(units.size());
  // With 5 units, a start of -2 becomes 3 and one of -9 is clamped to 0. As `first` never passes
  // the end, substr cannot throw, and it cuts a count that is too large. A cut through a surrogate
  // pair leaves U+FFFD at that edge.
  const int first = std::clamp(start < 0 ? length + start : start, 0, length);
  return toUtf8(std::u16string_view(units).substr(first, count < 0 ? length : count));
}

int utf16IndexOf(std::string_view text, std::string_view wanted, int from) {
  const size_t found = toUtf16(text).find(toUtf16(wanted), std::max(from, 0));
  return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int gb2312Length(std::string_view text) {
  const iconv_t converter = iconv_open("GB2312", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("the system lacks the GB2312 encoding");
  int length = 0;
  // Characters are converted one by one, so that one without an encoding fails alone; when nothing
  // is written for it, std::max counts it as 1.
  for (std::string& character : characters(text)) {
    char encoded[4];
    char *in = character.data(), *out = encoded;
    size_t inLeft = character.size(), outLeft = sizeof encoded;
    iconv(converter, &in, &inLeft, &out, &outLeft);
    length += std::max(1, static_cast<int>(out - encoded));
  }
  iconv_close(converter);
  return length;
}

std::string decodeCharset(std::string_view bytes, const std::string& charset) {
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return toUtf8(toUtf16(bytes));
  std::string source(bytes), text(4 * bytes.size(), 0);
  char *in = source.data(), *out = text.data();
  size_t inLeft = source.size(), outLeft = text.size();
  // On bad input iconv stops with `in` at the offending byte and `out` after what it has written.
  // The loop puts U+FFFD there, skips a single byte and resumes with the rest.
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && inLeft > 0 && outLeft >= 3) {
    out = std::copy_n("\ufffd", 3, out);
    outLeft -= 3;
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  return text.substr(0, out - text.data());
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  // An empty separator would be found at 0 again and again, and the loop below would not end.
  if (separator.empty()) return characters(text);
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + separator.size())) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so that a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

bool contains(std::string_view text, std::string_view wanted) { return text.find(wanted) != std::string_view::npos; }

std::string replaceFirst(std::string_view text, std::string_view wanted, std::string_view replacement) {
  std::string result(text);
  if (const size_t found = text.find(wanted); found != std::string_view::npos) {
    result.replace(found, wanted.size(), replacement);
  }
  return result;
}

std::string replaceAll(std::string_view text, std::string_view wanted, std::string_view replacement) {
  // Goes through the text once, so replacements are not searched again: "aaa" with "aa" replaced
  // by "b" gives "ba".
  return wanted.empty() ? std::string(text) : join(split(text, wanted), replacement);
}

std::string trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::string withoutWhiteSpace(std::string_view text) {
  std::string result(text);
  for (const char* space : {" ", "\t", "\n", "\r", "\f", "\v", "\u00a0", "\u3000"})
    result = replaceAll(result, space, "");
  return result;
}

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

std::string padLeft(std::string_view text, int length, char fill) {
  const int present = utf16Length(text);
  return std::string(length > present ? length - present : 0, fill).append(text);
}

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    // isAscii() comes first because std::isalnum is undefined for most negative values. Other
    // characters are escaped byte by byte, so U+00E9 becomes %C3%A9.
    if (isAscii(byte) && (std::isalnum(byte) || contains("-_.!~*'()", {&byte, 1}))) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    // With fewer than two characters after it, a % is copied as it is and only that byte is
    // skipped. A plus sign stays a plus sign.
    const auto byte = text.size() >= 3 && text.front() == '%' ? hexDecode(text.substr(1, 2)) : std::nullopt;
    decoded += byte ? byte->front() : text.front();
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  // A single pass, so the ampersands of the entities it adds are not escaped again; those already
  // in the text are.
  for (const char byte : text) {
    switch (byte) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += byte;
    }
  }
  return escaped;
}

}  // namespace tillora
