/*
 * Builds, names and prints the nodes of the syntax tree. Children are moved into their parent by
 * add(), so a tree grows from the leaves up, and each node keeps its height to bound the recursion
 * of those who walk it.
 */
#include "game/parser/GNode.h"

#include <algorithm>

#include "game/parser/ScriptError.h"

namespace tillora {
namespace {

constexpr int kMaxHeight = 500;
constexpr int kMaxIndent = 16;

// The node types' names by their codes; codes 16 and 21 are not used.
constexpr std::string_view names[] = {
    "FunDecl",   "VarDecl",  "Params",   "MOP",       "LOP",      "COP",    "Stms",         "AssignStm",
    "IfElseStm", "WhileStm", "ForStm",   "ReturnStm", "FunCall",  "VarID",  "ConstID",      "EXPS",
    "",          "newClass", "ERROR",    "importStm", "CLASS",    "",       "LOPNot",       "Nagtive",
    "IDENT",     "ForInStm", "newArray", "newObject", "Index",    "SWITCH", "CASE",         "DEFAULT",
    "TRY",       "CATCH",    "FINALLY",  "BREAK",     "CONTINUE", "ELSEIF", "PREINCREMENT", "INCREMENT"};

}  // namespace

std::string_view getName(GNodeType type) {
  const auto code = static_cast<size_t>(type);
  // The table ends at code 39, so ForEACHStm with code 40 takes the bounds check's way out.
  return code < std::size(names) ? names[code] : "";
}

GNode::GNode(GNodeType type, std::optional<Token> token) : gtype_(type), token_(std::move(token)) {
  // An IDENT leaves its word empty because its names are in its children; name() still answers
  // from the token.
  if (token_ && type != GNodeType::IDENT) word = token_->word;
}

void GNode::add(GNode child) {
  // A leaf has height 1, and a parent is one higher than its tallest child. The child must be
  // complete, as its height is read only here.
  height_ = std::max(height_, child.height_ + 1);
  if (height_ > kMaxHeight) throw ScriptError("the script is nested too deeply");
  childs_.push_back(std::move(child));
}

std::string GNode::name() const {
  // An assignment's own token is the operator. GenTree::addField() needs the target's name to
  // recognise a field that has an initial value.
  if (gtype_ == GNodeType::AssignStm) return childs_.front().name();
  return token_ ? token_->word : "";
}

std::string GNode::toString(int level) const {
  std::string text(std::min(level, kMaxIndent), '-');
  if (token_ && (gtype_ == GNodeType::VarDecl || gtype_ == GNodeType::FunDecl)) text += vis + " " + vartype + " ";
  text += getName(gtype_);
  if (token_) text += " " + token_->value.toText();
  text += '\n';
  for (const GNode& child : childs_) text += child.toString(level + 1);
  return text;
}

}  // namespace tillora
