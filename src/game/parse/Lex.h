// Turns the text of a script into tokens. It never fails: a character that starts no token, an unclosed comment or
// string literal, and a dotted name that ends with its dot are dropped, and the parser reports what that breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/parse/Token.h"

namespace tillora {

class Lex {
 public:
  // With `dottedNames`, "a.b.c" is one name.
  explicit Lex(std::string_view text, bool dottedNames = false);

  std::vector<Token> words;

 private:
  bool atEnd() const { return position_ >= text_.size(); }
  bool skip(std::u16string_view wanted);
  template <class Predicate>
  std::string takeWhile(Predicate wanted);

  void skipBlanksAndComments();
  std::optional<Token> readToken();
  std::optional<Token> readOperator();
  std::optional<Token> readString();
  std::optional<Token> readWord();
  Token readHex();
  Token readNumber();

  std::u16string text_;
  size_t position_ = 0;
  int line_ = 0;
  bool dottedNames_;
};

}  // namespace tillora
