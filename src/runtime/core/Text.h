// Text is UTF-8 in std::string. Lengths and positions that players or servers can notice count UTF-16 units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tillora {

// Bytes that are no valid UTF-8, and lone surrogates, become U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view units);

// The text with whatever is no valid UTF-8 replaced by U+FFFD.
std::string repairUtf8(std::string_view text);

int utf16Length(std::string_view text);
// `count` units from `start`, clamped to the text; a negative start counts from the end, a negative count means all.
std::string utf16Substr(std::string_view text, int start, int count = -1);
// The position in units, or -1.
int utf16IndexOf(std::string_view text, std::string_view wanted, int from = 0);
// The length in the two-byte Chinese encoding GB2312, in which ASCII and what it cannot encode take one byte.
int gb2312Length(std::string_view text);
// Reads bytes of a character set such as "gb2312"; what is not valid in it becomes U+FFFD. An unknown set is UTF-8.
std::string decodeCharset(std::string_view bytes, const std::string& charset);

// "a,,b" gives three pieces and "" one; an empty separator gives the single characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
bool contains(std::string_view text, std::string_view wanted);
std::string replaceFirst(std::string_view text, std::string_view wanted, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view wanted, std::string_view replacement);
std::string trim(std::string_view text);
// Removes every space, tab and line break, and the no-break and ideographic spaces, wherever they stand.
std::string withoutWhiteSpace(std::string_view text);
// These two change ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
std::string padLeft(std::string_view text, int length, char fill = '0');

// Escapes every byte but letters, digits and -_.!~*'(). Decoding leaves a malformed escape as it stands.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);
// Replaces & < > " and ' with entities, for XML and for text that goes into markup.
std::string escapeMarkup(std::string_view text);

}  // namespace tillora
