/*
 * Parses a token list by recursive descent, with a method for each rule. The rules advance the
 * shared position next_, return finished nodes by value and enter fields, methods and imports in
 * the tree as they meet them. An error throws at once, so members read before it stay in the tree.
 * Expression rules call each other from the loosest operator to the tightest, which gives the
 * operators their precedence.
 */
#include "game/parser/Grammar.h"

#include <fmt/core.h>

#include "game/parse/Lex.h"
#include "game/parser/GenTree.h"
#include "game/parser/ScriptError.h"

namespace tillora {
namespace {

using T = TokenType;
using N = GNodeType;

// Counts nested rules, not brackets: one pair of parentheses passes through expression(),
// comparison() and unary(), and so costs three levels.
constexpr int kMaxDepth = 300;
// The 201st statement of a case is still accepted and the next one fails. A default clause has no
// such limit.
constexpr size_t kMaxCaseStatements = 201;

GNode joined(GNode node, GNode first) {
  node.add(std::move(first));
  return node;
}

// C++ does not fix the order in which arguments are evaluated, so no more than one argument of a
// call may consume tokens. This is why the rules take an operator in a statement of its own before
// they parse what follows it.
GNode joined(GNode node, GNode first, GNode second) {
  return joined(joined(std::move(node), std::move(first)), std::move(second));
}

}  // namespace

// Stands in every rule that can come back to itself.
class Grammar::Descent {
 public:
  // Fails before counting. The destructor does not run for an object whose constructor threw, so
  // the counter stays balanced.
  explicit Descent(Grammar& grammar) : depth_(grammar.depth_) {
    if (depth_ >= kMaxDepth) grammar.fail();
    ++depth_;
  }
  ~Descent() { --depth_; }

 private:
  int& depth_;
};

Grammar::Grammar(const Lex& lex, GenTree& tree) : tokens_(lex.words), tree_(tree) {}

// ---- Tokens.

bool Grammar::at(TokenType type, size_t ahead) const {
  // Beyond the last token the answer is false for every type, so callers can look ahead freely.
  return next_ + ahead < tokens_.size() && tokens_[next_ + ahead].type == type;
}

bool Grammar::atWord(TokenType type, std::string_view word) const { return at(type) && tokens_[next_].word == word; }

bool Grammar::accept(TokenType type) {
  if (!at(type)) return false;
  ++next_;
  return true;
}

const Token& Grammar::take() {
  if (next_ >= tokens_.size()) fail();
  return tokens_[next_++];
}

const Token& Grammar::match(TokenType type) {
  if (!at(type)) fail();
  return take();
}

// Beyond the end, the last token is blamed.
void Grammar::fail() const {
  const Token token = tokens_.empty() ? Token() : tokens_[std::min(next_, tokens_.size() - 1)];
  // Until the class name has been read, the message begins with "null".
  throw ScriptError(fmt::format("{}语法错误>行号:{},{}，单词：{}", tree_.name.empty() ? "null" : tree_.name, token.line,
                                token.getLine(), token.word));
}

// ---- Classes and their members.

void Grammar::program() {
  // The package wrapper is optional, and so is its name: `package { class A { } }` parses too.
  if (!accept(T::keypackage)) return classDefinition();
  if (at(T::ident)) tree_.Package = dottedName();
  match(T::LBRACE);
  classDefinition();
  match(T::RBRACE);
}

GNodeRef Grammar::items() {
  GNode statements(N::Stms);
  while (next_ < tokens_.size()) {
    if (at(T::keyfunction)) {
      // A function becomes a method of the tree and leaves nothing in the list, whereas a variable
      // becomes a field and also a statement, so that running the list sets it.
      method("protected");
    } else {
      statements.add(at(T::keyvar) ? *field("protected") : statement());
    }
  }
  return std::make_shared<GNode>(std::move(statements));
}

GNodeRef Grammar::item() {
  if (at(T::keyvar)) return field("protected");
  if (at(T::keyfunction)) return method("protected");
  return std::make_shared<GNode>(at(T::LBRACE) ? block() : statement());
}

void Grammar::classDefinition() {
  while (at(T::keyimport)) import();
  match(T::keyclass);
  // Set as soon as it is read, so that later errors can name the class.
  tree_.name = match(T::ident).word;
  // The base class's name is read and dropped; nothing in the tree records it.
  if (accept(T::keyextends)) match(T::ident);
  match(T::LBRACE);
  while (member()) continue;
  match(T::RBRACE);
}

// False at a token that begins none.
bool Grammar::member() {
  if (at(T::keyimport)) {
    import();
    return true;
  }
  const bool hasVisibility = at(T::keypublic) || at(T::keyprivate) || at(T::keyprotected);
  if (!hasVisibility && !at(T::keyvar) && !at(T::keyfunction)) return false;
  const std::string vis = hasVisibility ? take().word : "protected";
  // After a visibility word, anything but `var` is taken for a function, and method() fails if it
  // is none.
  at(T::keyvar) ? field(vis) : method(vis);
  return true;
}

GNodeRef Grammar::field(std::string vis) {
  const auto node = std::make_shared<GNode>(varStatement());
  node->vis = std::move(vis);
  // The tree and the caller share this one node.
  tree_.addField(node);
  return node;
}

GNodeRef Grammar::method(std::string vis) {
  match(T::keyfunction);
  const auto node = std::make_shared<GNode>(N::FunDecl, match(T::ident));
  node->vis = std::move(vis);

  GNode params(N::Params);
  match(T::LParent);
  if (!at(T::RParent)) {
    do {
      params.add(GNode(N::VarID, match(T::ident)));
      if (accept(T::Colon)) params.vartype = take().word;
    } while (accept(T::COMMA));
  }
  match(T::RParent);
  node->add(std::move(params));

  node->vartype = accept(T::Colon) ? take().word : "void";
  node->add(block());
  // Registered only after the body has parsed, so a syntax error in it leaves an earlier method of
  // that name in place.
  tree_.addMethod(node);
  return node;
}

GNode Grammar::import() {
  match(T::keyimport);
  GNode node(N::importStm);
  node.word = dottedName();
  // The import takes effect while parsing, even inside a block that never runs.
  tree_.addImport(node.word);
  return terminated(std::move(node));
}

std::string Grammar::dottedName() {
  std::string name = match(T::ident).word;
  while (accept(T::DOT)) name += "." + match(T::ident).word;
  return name;
}

GNode Grammar::typedName(GNodeType type) {
  GNode node(type, match(T::ident));
  if (accept(T::Colon)) node.vartype = take().word;
  return node;
}

// ---- Statements.

GNode Grammar::statement() {
  const Descent descent(*this);
  // Also what stops block() and the clause loops when a closing brace is missing.
  if (next_ >= tokens_.size()) fail();
  switch (tokens_[next_].type) {
    case T::keyif: return ifStatement();
    case T::keyfor: return forStatement();
    case T::keywhile: return conditional(N::WhileStm);
    case T::keytry: return tryStatement();
    case T::keyswitch: return switchStatement();
    case T::keyvar: return varStatement();
    case T::keyreturn: return returnStatement();
    case T::keyimport: return import();
    case T::keybreak: return terminated(GNode(N::BREAK, take()));
    case T::keycontinue: return terminated(GNode(N::CONTINUE, take()));
    case T::ident: return nameStatement();
    // Any other expression can stand as a statement, but for these literals.
    case T::LBRACE:
    // A brace cannot open a statement, so a bare block is accepted only at the start of a snippet,
    // by item().
    case T::LBRACKET: fail();
    default: return terminated(expression());
  }
}

GNode Grammar::block() {
  GNode node(N::Stms);
  match(T::LBRACE);
  while (!accept(T::RBRACE)) node.add(statement());
  return node;
}

GNode Grammar::varStatement() {
  match(T::keyvar);
  GNode variable = typedName(N::VarDecl);
  if (!at(T::Assign)) return terminated(std::move(variable));
  // With an initial value the declaration becomes the target of an assignment: `var a = 1` gives
  // AssignStm with the children VarDecl and ConstID.
  GNode assignment(N::AssignStm, take());
  return terminated(joined(std::move(assignment), std::move(variable), expression()));
}

GNode Grammar::nameStatement() {
  const size_t start = next_;
  GNode target = path();
  if (!at(T::Assign)) {
    // What follows the path decides: `a.b = 1` is an assignment, while `a.b(1)` is read again from
    // the start as an expression. Going back is possible because path() changes nothing but the
    // position.
    next_ = start;
    return terminated(expression());
  }
  GNode assignment(N::AssignStm, take());
  return terminated(joined(std::move(assignment), std::move(target), expression()));
}

GNode Grammar::ifStatement() {
  // For `if (a) {} else if (b) {} else {}` the children are ELSEIF, ELSEIF and Stms, which
  // DY::runIf() tells apart by type.
  GNode node = joined(GNode(N::IfElseStm), conditional(N::ELSEIF));
  while (accept(T::keyelse)) node.add(at(T::keyif) ? conditional(N::ELSEIF) : block());
  return node;
}

// The keyword, a condition and a block.
GNode Grammar::conditional(GNodeType type) {
  take();
  GNode node = joined(GNode(type), parenthesised());
  return joined(std::move(node), block());
}

GNode Grammar::forStatement() {
  take();
  const bool each = accept(T::keyeach);
  match(T::LParent);
  if (each) return collectionLoop(N::ForEACHStm);
  // The word `in` is a token of the comparison type. In `for (var k in m)` it stands two tokens
  // ahead, after `var` and `k`; collectionLoop() checks the word itself.
  if (at(T::COP, 2) || at(T::COP, 3)) return collectionLoop(N::ForInStm);

  GNode node(N::ForStm);
  // The first statement consumes its own semicolon and the last one needs none before the
  // parenthesis. None of the three parts may be empty.
  node.add(statement());
  node.add(expression());
  match(T::Semicolon);
  node.add(statement());
  match(T::RParent);
  return joined(std::move(node), block());
}

GNode Grammar::collectionLoop(GNodeType type) {
  const bool each = type == N::ForEACHStm;
  accept(T::keyvar);
  if (!at(T::ident)) throw ScriptError(each ? "for each 匹配失败" : "for in 匹配失败");
  // Only `for each` accepts a type after the variable's name.
  GNode node = joined(GNode(type), each ? typedName(N::VarDecl) : GNode(N::VarDecl, take()));
  if (!atWord(T::COP, "in")) fail();
  take();
  node.add(expression());
  match(T::RParent);
  return joined(std::move(node), block());
}

GNode Grammar::tryStatement() {
  take();
  GNode node = joined(GNode(N::TRY), block());
  // The catch clause is mandatory. A finally block is added as a plain third child, and
  // DY::runTry() recognises it by the number of children.
  match(T::keycatch);
  match(T::LParent);
  GNode variable = typedName(N::VarID);
  match(T::RParent);
  node.add(joined(GNode(N::CATCH), std::move(variable), block()));
  if (accept(T::keyfinally)) node.add(block());
  return node;
}

GNode Grammar::switchStatement() {
  take();
  GNode node = joined(GNode(N::SWITCH), parenthesised());
  match(T::LBRACE);
  while (accept(T::keycase)) node.add(caseClause());
  if (accept(T::keydefault)) {
    match(T::Colon);
    // The default clause must come last, since it reads statements up to the closing brace and
    // `case` begins none.
    GNode clause(N::DEFAULT);
    while (!at(T::RBRACE)) clause.add(statement());
    node.add(std::move(clause));
  }
  match(T::RBRACE);
  return node;
}

GNode Grammar::caseClause() {
  GNode clause = joined(GNode(N::CASE), expression());
  match(T::Colon);
  for (size_t count = 0; !at(T::keycase) && !at(T::keydefault) && !at(T::RBRACE); ++count) {
    if (count == kMaxCaseStatements) fail();
    clause.add(statement());
  }
  return clause;
}

GNode Grammar::returnStatement() {
  GNode node(N::ReturnStm, take());
  if (!at(T::Semicolon)) node.add(expression());
  // A return is the one statement that insists on its semicolon.
  match(T::Semicolon);
  return node;
}

GNode Grammar::terminated(GNode node) {
  accept(T::Semicolon);
  return node;
}

// ---- Expressions, from the loosest binding to the tightest.

GNode Grammar::expression() {
  const Descent descent(*this);
  // An array or object literal is a whole expression: no operator, index or member access is read
  // after it.
  if (at(T::LBRACKET)) return arrayLiteral();
  if (at(T::LBRACE)) return objectLiteral();
  GNode left = comparison();
  if (!at(T::LOP)) return left;
  GNode node(N::LOP, take());
  // The right side is a full expression again, so both logical operators share one level and group
  // from the right: `a && b || c` becomes `a && (b || c)`.
  return joined(std::move(node), std::move(left), expression());
}

GNode Grammar::parenthesised() {
  match(T::LParent);
  GNode inner = expression();
  match(T::RParent);
  return inner;
}

GNode Grammar::arrayLiteral() { return withList(GNode(N::newArray), T::LBRACKET, T::RBRACKET); }

GNode Grammar::objectLiteral() {
  GNode node(N::newObject);
  take();
  if (accept(T::RBRACE)) return node;
  do {
    node.add(GNode(N::VarID, match(T::ident)));
    match(T::Colon);
    // A key with nothing after its colon still gets a value node, which keeps names and values
    // paired for DY::evaluateObject().
    node.add(at(T::COMMA) || at(T::RBRACE) ? GNode(N::ConstID, Token{T::constant, ""}) : expression());
  } while (accept(T::COMMA));
  match(T::RBRACE);
  return node;
}

GNode Grammar::comparison() {
  const Descent descent(*this);
  GNode left = sum();
  if (!at(T::COP)) return left;
  GNode node(N::COP, take());
  // Comparisons group from the right as well: `a < b < c` is read as `a < (b < c)`.
  return joined(std::move(node), std::move(left), comparison());
}

GNode Grammar::sum() {
  GNode left = product();
  // Only "+" and "-" can be left here, because product() has consumed the other operators of this
  // type. The loop groups from the left, so `10 - 3 - 2` is (10 - 3) - 2, which is 5.
  while (at(T::MOP)) {
    GNode node(N::MOP, take());
    left = joined(std::move(node), std::move(left), product());
  }
  return left;
}

// The bit operators bind as tightly as "*".
GNode Grammar::product() {
  GNode left = unary();
  while (at(T::MOP) && !atWord(T::MOP, "+") && !atWord(T::MOP, "-")) {
    GNode node(N::MOP, take());
    left = joined(std::move(node), std::move(left), unary());
  }
  return left;
}

GNode Grammar::unary() {
  const Descent descent(*this);
  if (!at(T::LOPNot) && !at(T::INCREMENT) && !atWord(T::MOP, "-")) return primary();
  const GNodeType type = at(T::LOPNot) ? N::LOPNot : at(T::INCREMENT) ? N::PREINCREMENT : N::Nagtive;
  GNode node(type, take());
  // The operand is again a unary expression, so `!!a` works, and `-a * b` negates a before
  // multiplying.
  return joined(std::move(node), unary());
}

GNode Grammar::primary() {
  if (at(T::constant)) return GNode(N::ConstID, take());
  if (at(T::LParent)) return parenthesised();
  if (at(T::keynew)) {
    GNode node(N::newClass, take());
    GNode className(N::VarID);
    className.word = dottedName();
    // The parentheses are required even without arguments, so `new A` alone is an error.
    return withList(joined(std::move(node), std::move(className)), T::LParent, T::RParent);
  }
  GNode name = path();
  // Nothing is read after the closing parenthesis, so a call's result cannot be called, indexed or
  // followed by a member name directly.
  if (at(T::LParent)) return withList(joined(GNode(N::FunCall), std::move(name)), T::LParent, T::RParent);
  return at(T::INCREMENT) ? joined(GNode(N::INCREMENT, take()), std::move(name)) : std::move(name);
}

GNode Grammar::path() {
  const Token& first = match(T::ident);
  // The first name is stored twice: on the IDENT for name() and line(), and as the first child for
  // evaluation. `a.b[i]` has the children VarID a, VarID b and Index.
  GNode node = joined(GNode(N::IDENT, first), GNode(N::VarID, first));
  while (true) {
    if (accept(T::DOT)) {
      node.add(GNode(N::VarID, match(T::ident)));
    } else if (accept(T::LBRACKET)) {
      node.add(joined(GNode(N::Index), expression()));
      match(T::RBRACKET);
    } else {
      return node;
    }
  }
}

// Gives the node the expressions between the brackets, if there are any, as one more child.
GNode Grammar::withList(GNode node, TokenType open, TokenType close) {
  match(open);
  // Without expressions no EXPS node is added: `f()` has one child, while `f(1, 2)` has a second
  // one holding both values. A comma must be followed by another expression.
  if (accept(close)) return node;
  GNode list(N::EXPS);
  do {
    list.add(expression());
  } while (accept(T::COMMA));
  match(close);
  return joined(std::move(node), std::move(list));
}

}  // namespace tillora
