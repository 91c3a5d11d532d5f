// A node of a script's syntax tree. Beside each type stand its children.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/parse/Token.h"

namespace tillora {

enum class GNodeType {
  FunDecl = 0,    // Params, Stms
  VarDecl,        // -
  Params,         // VarID...
  MOP,            // left, right
  LOP,            // left, right
  COP,            // left, right
  Stms,           // statement...
  AssignStm,      // VarDecl or IDENT, value
  IfElseStm,      // ELSEIF or Stms...
  WhileStm,       // condition, Stms
  ForStm,         // statement, condition, statement, Stms
  ReturnStm,      // [value]
  FunCall,        // IDENT, [EXPS]
  VarID,          // -
  ConstID,        // -
  EXPS,           // expression...
  newClass = 17,  // VarID, [EXPS]
  ERROR,          // Never made, like CLASS and FINALLY.
  importStm,      // -
  CLASS,
  LOPNot = 22,  // operand
  Nagtive,      // operand
  IDENT,        // VarID, then VarID or Index...
  ForInStm,     // VarDecl, collection, Stms
  newArray,     // [EXPS]
  newObject,    // VarID, value...
  Index,        // expression
  SWITCH,       // subject, CASE..., [DEFAULT]
  CASE,         // value, statement...
  DEFAULT,      // statement...
  TRY,          // Stms, CATCH, [Stms]
  CATCH,        // VarID, Stms
  FINALLY,
  BREAK,         // -
  CONTINUE,      // -
  ELSEIF,        // condition, Stms
  PREINCREMENT,  // operand
  INCREMENT,     // IDENT
  ForEACHStm,    // VarDecl, collection, Stms
};

// The empty text for ForEACHStm.
std::string_view getName(GNodeType type);

class GNode {
 public:
  explicit GNode(GNodeType type, std::optional<Token> token = std::nullopt);

  GNodeType nodeType() const { return gtype_; }
  const std::vector<GNode>& childs() const { return childs_; }
  const GNode& operator[](size_t index) const { return childs_[index]; }
  // Throws ScriptError when the tree grows too high to be walked safely.
  void add(GNode child);

  Value value() const { return token_ ? token_->value : nullptr; }
  int line() const { return token_ ? token_->line : 0; }
  // The token's word; for an assignment, its target's name.
  std::string name() const;
  // A line for each node, indented with dashes.
  std::string toString(int level = 0) const;

  std::string word;
  std::string vartype = "dynamic";  // As written after a colon. Nothing checks it.
  std::string vis = "protected";

 private:
  GNodeType gtype_;
  std::optional<Token> token_;
  std::vector<GNode> childs_;
  int height_ = 1;
};

// Shared, because a method can be replaced while it runs.
using GNodeRef = std::shared_ptr<const GNode>;

}  // namespace tillora
