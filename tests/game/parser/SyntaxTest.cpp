#include "game/parse/Lex.h"
#include "game/parser/GenTree.h"
#include "game/parser/Script.h"
#include "game/parser/ScriptError.h"
#include "runtime/core/Text.h"
#include "runtime/storage/File.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using SyntaxTest = RuntimeTest;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// Each token as its type's code, a colon and its value.
std::string tokens(std::string_view text, bool dottedNames = false) {
  std::vector<std::string> pieces;
  for (const Token& token : Lex(text, dottedNames).words) {
    pieces.push_back(std::to_string(static_cast<int>(token.type)) + ":" + token.value.toText());
  }
  return join(pieces, " ");
}

std::string bracketed(const GNode& node) {
  if (node.childs().empty()) return node.word;
  if (node.nodeType() == GNodeType::IDENT) return node.name();
  if (node.childs().size() == 1) return "(" + node.word + bracketed(node[0]) + ")";
  return "(" + bracketed(node[0]) + node.word + bracketed(node[1]) + ")";
}

GNodeRef parse(const std::string& text) { return make<GenTree>()->declares(Lex(text)); }

std::string repeated(std::string_view text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST_F(SyntaxTest, CutsTextIntoTokensAndDropsWhatStartsNone) {
  for (const auto& [text, expected] : Cases{
           {"a+=1;", "1:a 3:+= 2:1 27:;"},
           {"x---y", "1:x 7:-- 4:- 1:y"},
           {"#ff0000 0x1F # 0x1FFFFFFFF", "2:16711680 2:31 2:0 2:4294967295"},
           {"1_000 1e5 0X1F 5. 1.2.3", "1:1_000 2:1 1:e5 2:0 1:X1F 2:5 2:NaN"},
           {"a ? $b : 丰收2 // the end", "1:a 1:b 32:: 1:丰收2"},
           {"a===b<<=c", "1:a 6:== 3:= 1:b 4:<< 3:= 1:c"},
           {"this\u3000is\u00A0each null true", "1:this 6:is 55:each 2:null 2:true"},
           {R"('it\'s' "a\tb\/\q")", "2:it\\'s 2:a\tb/\\q"},
           {"a /* never closed", "1:a"},
           {"a 'never closed\\", "1:a"},
           {"", ""},
       }) {
    EXPECT_EQ(tokens(text), expected) << text;
  }
  EXPECT_EQ(tokens("a.b.c d.e. f", true), "1:a,b,c 1:f");
  EXPECT_EQ(Token::getTypeName("if") + Token::getTypeName("{"), "TokenType.keyifTokenType.LBRACE");
}

TEST_F(SyntaxTest, CountsLinesOutsideStringLiterals) {
  const Lex lex("a\r\nb /*\r*/ c 'x\ny' d\ne");
  std::vector<int> lines;
  for (const Token& token : lex.words) lines.push_back(token.line);
  EXPECT_THAT(lines, testing::ElementsAre(0, 1, 2, 2, 2, 3));
  EXPECT_EQ(lex.words[1].getLine(), "b /*");
}

TEST_F(SyntaxTest, GroupsOperators) {
  for (const auto& [text, expected] : Cases{
           {"a + b * c - d", "((a+(b*c))-d)"},
           {"a + b << 2", "(a+(b<<2))"},
           {"a & b + c | d", "((a&b)+(c|d))"},
           {"a < b == c", "(a<(b==c))"},
           {"a && b || c", "(a&&(b||c))"},
           {"-a * b", "((-a)*b)"},
           {"!a == b++", "((!a)==(++b))"},
       }) {
    EXPECT_EQ(bracketed((*parse(text))[0]), expected);
  }
}

TEST_F(SyntaxTest, RefusesWhatTheLanguageLacks) {
  for (const std::string& text : std::vector<std::string>{
           "if (x) return;", "for (k in o) {}", "for (var k:String in o) {}", "for (i; i < 3; i++) {}", "x = {'a':1};",
           "x = {a:1,};", "o.list().push(x);", "a();;", "if (a) {};", "try {} finally {}", "return 1", "x = a + [1];",
           "[1];", "o.default;", "import a.*;", "switch (a) {default: case 1:}", "function f(a = 1) {}", "x = (",
           "switch (a) {case 1:" + repeated("f();", 202) + "}",
           // None of these may exhaust the stack.
           "x = " + repeated("(", 50'000), "x = " + repeated("!", 50'000) + "a", "x = " + repeated("[", 50'000),
           "x = 1" + repeated("+1", 50'000), "x = 1" + repeated("<1", 50'000), repeated("if (a) {", 50'000)}) {
    EXPECT_THROW(parse(text), ScriptError) << text.substr(0, 40);
  }
  EXPECT_NO_THROW(parse("switch (a) {case 1:" + repeated("f();", 201) + "}"));
  EXPECT_NO_THROW(parse("x = " + repeated("(", 50) + "1" + repeated("+1", 300) + repeated(")", 50)));
}

TEST_F(SyntaxTest, SaysWhereAClassIsWrongAndDoesNotRegisterIt) {
  for (const auto& [text, message] : Cases{
           {"class A {\n  var x = );\n}", "A语法错误>行号:1,  var x = );，单词：)"},
           {"klass A {}", "null语法错误>行号:0,klass A {}，单词：klass"},
           {"class A { function f() { for each (1 in a) {} } }", "for each 匹配失败"},
           {"class A { function f() { for (var 1 in a) {} } }", "for in 匹配失败"},
       }) {
    EXPECT_THAT([&] { Script::LoadFromString(text); }, testing::ThrowsMessage<ScriptError>(message));
  }
  EXPECT_FALSE(GenTree::hasScript("A"));
}

TEST_F(SyntaxTest, RegistersTheFirstClassOfAText) {
  const auto tree = Script::LoadFromString(
      "package a.b { import x.Y; public class A extends B { var n; public\tfunction f(p:int):int {} } } class C {}");
  EXPECT_EQ(GenTree::Branch().at("A"), tree);
  EXPECT_FALSE(GenTree::hasScript("C"));
  EXPECT_EQ(tree->toString(),
            "packagea.b{\rimport x.Y;\rclass A{\r dynamic VarDecl n\n\rpublic int FunDecl f\n-Params\n--VarID "
            "p\n-Stms\n\r}\r}");
}

TEST_F(SyntaxTest, LoadsPackagedClassesOnlyFromTheScriptFolder) {
  mountFolders(storageFolder_, storageFolder_);
  File::storage("script/Packaged.scpt").write("class Packaged {}");
  File::storage("Outside.scpt").write("class Outside {}");

  EXPECT_TRUE(GenTree::hasScript("Packaged"));
  EXPECT_FALSE(GenTree::hasScript("../Outside"));
  EXPECT_FALSE(GenTree::Branch().contains("Outside"));
}

}  // namespace
}  // namespace tillora
