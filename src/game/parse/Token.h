// One lexical unit of a script.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

enum class TokenType {
  ident = 1,
  constant = 2,
  Assign = 3,
  MOP = 4,  // Arithmetic and bit operators.
  LOP = 5,  // "&&" and "||".
  COP = 6,  // Comparisons, and "as", "is", "in" and "instanceof".
  INCREMENT = 7,
  keyclass = 10,
  keyimport,
  keyfunction,
  keyif,
  keyelse,
  keyfor,
  keywhile,
  keyvar,
  keyreturn,
  keynew,
  keyextends,
  LBRACE = 21,
  RBRACE,
  LParent,
  RParent,
  DOT,
  COMMA,
  Semicolon,
  LBRACKET = 30,
  RBRACKET,
  Colon,
  LOPNot = 40,
  keypackage = 42,
  keypublic = 44,
  keyprivate,
  keyprotected,
  keyswitch,
  keycase,
  keybreak,
  keydefault,
  keycontinue,
  keytry,
  keycatch,
  keyfinally,
  keyeach,
};

struct Token {
  // The keywords, each between bars: a word is one when "|" + word + "|" occurs here.
  static constexpr std::string_view wordpatten =
      "|as|is|instanceof|extends|in|package|for|var|new|class|function|if|else|while|return|import|public|private|"
      "protected|switch|case|break|continue|default|try|catch|finally|each|";

  static bool iskeyword(std::string_view word);
  // The type of a keyword, operator or punctuation mark.
  static std::optional<TokenType> typeOf(std::string_view word);
  // "TokenType.keyif", "TokenType.LParent".
  static std::string getTypeName(std::string_view word);
  // The name of a punctuation mark; any other word as it is.
  static std::string getDec(std::string_view word);

  std::string getLine() const { return linestr ? *linestr : ""; }

  TokenType type = TokenType::ident;
  Value value;  // A constant's value, the list of a name's dotted parts, or else the word.
  std::string word;
  int line = 0;  // From 0. Line breaks inside string literals do not count.
  std::shared_ptr<const std::string> linestr;
  int index = 0;
};

}  // namespace tillora
