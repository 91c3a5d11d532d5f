#include "game/parse/Lex.h"

#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr std::u16string_view kBlanks = u" \t\n\u00A0\u3000";
// What may follow a backslash, and what each stands for.
constexpr std::u16string_view kEscapes = u"\"/\\bfnrt";
constexpr std::u16string_view kEscaped = u"\"/\\\b\f\n\r\t";

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char16_t c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isLetter(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 0x4E00 && c <= 0x9FA5);
}

}  // namespace

Lex::Lex(std::string_view text, bool dottedNames) : dottedNames_(dottedNames) {
  const std::string prepared = replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
  std::vector<std::shared_ptr<const std::string>> lines;
  for (std::string& line : split(prepared, "\n")) lines.push_back(std::make_shared<std::string>(std::move(line)));
  text_ = toUtf16(prepared);

  for (skipBlanksAndComments(); !atEnd(); skipBlanksAndComments()) {
    auto token = readToken();
    if (!token) continue;
    token->line = line_;
    token->linestr = lines[line_];
    token->index = static_cast<int>(words.size());
    words.push_back(std::move(*token));
  }
}

bool Lex::skip(std::u16string_view wanted) {
  if (!std::u16string_view(text_).substr(position_).starts_with(wanted)) return false;
  position_ += wanted.size();
  return true;
}

template <class Predicate>
std::string Lex::takeWhile(Predicate wanted) {
  const size_t start = position_;
  while (!atEnd() && wanted(text_[position_])) ++position_;
  return toUtf8(std::u16string_view(text_).substr(start, position_ - start));
}

void Lex::skipBlanksAndComments() {
  const auto step = [this] { line_ += text_[position_++] == '\n'; };
  while (!atEnd()) {
    if (kBlanks.find(text_[position_]) != kBlanks.npos) {
      step();
    } else if (skip(u"//")) {
      while (!atEnd() && text_[position_] != '\n') step();
    } else if (skip(u"/*")) {
      while (!atEnd() && !skip(u"*/")) step();
    } else {
      return;
    }
  }
}

std::optional<Token> Lex::readToken() {
  const char16_t first = text_[position_];
  if (first == '"' || first == '\'') return readString();
  if (skip(u"#") || skip(u"0x")) return readHex();
  if (isDigit(first)) return readNumber();
  return isLetter(first) ? readWord() : readOperator();
}

// Two characters where they make an operator, else one.
std::optional<Token> Lex::readOperator() {
  for (size_t length : {2, 1}) {
    const std::string word = toUtf8(text_.substr(position_, length));
    if (const auto type = Token::typeOf(word)) {
      position_ += word.size();
      return Token{*type, word, word};
    }
  }
  ++position_;
  return std::nullopt;
}

std::optional<Token> Lex::readString() {
  const char16_t quote = text_[position_++];
  std::u16string units;
  while (!atEnd()) {
    const char16_t c = text_[position_++];
    if (c == quote) {
      const std::string word = toUtf8(units);
      return Token{TokenType::constant, word, word};
    }
    if (c != '\\' || atEnd()) {
      units += c;
    } else if (const size_t escape = kEscapes.find(text_[position_++]); escape != kEscapes.npos) {
      units += kEscaped[escape];
    } else {
      units += {c, text_[position_ - 1]};
    }
  }
  return std::nullopt;
}

std::optional<Token> Lex::readWord() {
  const std::string word =
      takeWhile([this](char16_t c) { return isLetter(c) || isDigit(c) || (dottedNames_ && c == '.'); });
  if (word.ends_with('.')) return std::nullopt;
  if (word == "null") return Token{TokenType::constant, nullptr, word};
  if (word == "true" || word == "false") return Token{TokenType::constant, word == "true", word};
  const auto pieces = split(word, ".");
  return Token{Token::typeOf(word).value_or(TokenType::ident), Value::list({pieces.begin(), pieces.end()}), word};
}

Token Lex::readHex() {
  constexpr size_t kDigitsIn32Bits = 8;
  const std::string digits = takeWhile(isHexDigit);
  const std::string lowest = digits.substr(digits.size() - std::min(digits.size(), kDigitsIn32Bits));
  return {TokenType::constant, toUint(parseInt(lowest, 16)), digits};
}

Token Lex::readNumber() {
  const std::string word = takeWhile([](char16_t c) { return isDigit(c) || c == '.' || c == '_'; });
  if (contains(word, "_")) return {TokenType::ident, word, word};
  return {TokenType::constant, std::ranges::count(word, '.') > 1 ? kNaN : parseFloat(word), word};
}

}  // namespace tillora
