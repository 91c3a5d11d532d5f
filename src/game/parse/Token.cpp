#include "game/parse/Token.h"

#include <map>

namespace tillora {
namespace {

using enum TokenType;

// The token type of each keyword in `Token::wordpatten`.
const std::map<std::string_view, TokenType> kKeywords = {{"as", COP},
                                                         {"is", COP},
                                                         {"in", COP},
                                                         {"instanceof", COP},
                                                         {"class", keyclass},
                                                         {"import", keyimport},
                                                         {"function", keyfunction},
                                                         {"if", keyif},
                                                         {"else", keyelse},
                                                         {"for", keyfor},
                                                         {"while", keywhile},
                                                         {"var", keyvar},
                                                         {"return", keyreturn},
                                                         {"new", keynew},
                                                         {"extends", keyextends},
                                                         {"package", keypackage},
                                                         {"public", keypublic},
                                                         {"private", keyprivate},
                                                         {"protected", keyprotected},
                                                         {"switch", keyswitch},
                                                         {"case", keycase},
                                                         {"break", keybreak},
                                                         {"default", keydefault},
                                                         {"continue", keycontinue},
                                                         {"try", keytry},
                                                         {"catch", keycatch},
                                                         {"finally", keyfinally},
                                                         {"each", keyeach}};

const std::map<std::string_view, TokenType> kOperators = {
    {"=", Assign}, {"+=", Assign}, {"-=", Assign},    {"*=", Assign},    {"/=", Assign}, {"%=", Assign}, {"+", MOP},
    {"-", MOP},    {"*", MOP},     {"/", MOP},        {"%", MOP},        {"&", MOP},     {"|", MOP},     {"<<", MOP},
    {">>", MOP},   {"&&", LOP},    {"||", LOP},       {"==", COP},       {"!=", COP},    {"<", COP},     {">", COP},
    {"<=", COP},   {">=", COP},    {"++", INCREMENT}, {"--", INCREMENT}, {"!", LOPNot}};

struct Punctuation {
  TokenType type;
  std::string_view name;
};

const std::map<std::string_view, Punctuation> kPunctuation = {
    {"(", {LParent, "LParent"}}, {")", {RParent, "RParent"}},   {"{", {LBRACE, "LBRACE"}},
    {"}", {RBRACE, "RBRACE"}},   {"[", {LBRACKET, "LBRACKET"}}, {"]", {RBRACKET, "RBRACKET"}},
    {".", {DOT, "DOT"}},         {",", {COMMA, "COMMA"}},       {";", {Semicolon, "Semicolon"}},
    {":", {Colon, "Colon"}}};

}  // namespace

bool Token::iskeyword(std::string_view word) {
  return !word.empty() && word.find('|') == std::string_view::npos &&
         wordpatten.find("|" + std::string(word) + "|") != std::string_view::npos;
}

std::optional<TokenType> Token::typeOf(std::string_view word) {
  if (iskeyword(word)) return kKeywords.at(word);
  if (kOperators.contains(word)) return kOperators.at(word);
  if (kPunctuation.contains(word)) return kPunctuation.at(word).type;
  return std::nullopt;
}

std::string Token::getTypeName(std::string_view word) {
  return (iskeyword(word) ? "TokenType.key" : "TokenType.") + getDec(word);
}

std::string Token::getDec(std::string_view word) {
  return std::string(kPunctuation.contains(word) ? kPunctuation.at(word).name : word);
}

}  // namespace tillora
