// The recursive-descent parser of the script language (docs/scripts.md). It reads one token list, and records members
// and imports in the class that it was given as it meets them. Every rule throws ScriptError where it cannot go on.
#pragma once

#include <string>
#include <vector>

#include "game/parser/GNode.h"

namespace tillora {

class GenTree;
class Lex;

class Grammar {
 public:
  // Both must outlive it.
  Grammar(const Lex& lex, GenTree& tree);

  void program();
  // Variables, methods and statements up to the end; and one of them, or a block.
  GNodeRef items();
  GNodeRef item();

 private:
  class Descent;

  bool at(TokenType type, size_t ahead = 0) const;
  bool atWord(TokenType type, std::string_view word) const;
  bool accept(TokenType type);
  const Token& take();
  const Token& match(TokenType type);
  [[noreturn]] void fail() const;

  void classDefinition();
  bool member();
  GNodeRef field(std::string vis);
  GNodeRef method(std::string vis);
  GNode import();
  std::string dottedName();
  GNode typedName(GNodeType type);

  GNode statement();
  GNode block();
  GNode varStatement();
  GNode nameStatement();
  GNode ifStatement();
  GNode conditional(GNodeType type);
  GNode forStatement();
  GNode collectionLoop(GNodeType type);
  GNode tryStatement();
  GNode switchStatement();
  GNode caseClause();
  GNode returnStatement();
  GNode terminated(GNode node);

  GNode expression();
  GNode parenthesised();
  GNode arrayLiteral();
  GNode objectLiteral();
  GNode comparison();
  GNode sum();
  GNode product();
  GNode unary();
  GNode primary();
  GNode path();
  GNode withList(GNode node, TokenType open, TokenType close);

  const std::vector<Token>& tokens_;
  GenTree& tree_;
  size_t next_ = 0;
  int depth_ = 0;
};

}  // namespace tillora
