#include "game/parser/Script.h"

#include "game/parser/DY.h"
#include "game/parser/GenTree.h"
#include "game/parser/ScriptError.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

class ScriptTest : public RuntimeTest {
 protected:
  ScriptTest() {
    Script::init(make<Sprite>());
    const auto log = [this](const Value::List& text) { return reports_.emplace_back(text[0].toText()); };
    Script::Debug() = Value::map({{"log", Value::callable(log)}});
  }

  static Ref<DY> objectWith(const std::string& members) {
    Script::LoadFromString("class T {" + members + "}");
    return Script::New("T");
  }

  // Runs each text as a method's body, and compares what it returns, as text.
  void expectResults(Cases cases, const std::string& members = "") {
    for (const auto& [body, expected] : cases) {
      reports_.clear();
      EXPECT_EQ(reflect::textOf(objectWith(members + "function run() {" + body + "}")->call("run")), expected) << body;
      EXPECT_THAT(reports_, testing::IsEmpty()) << body;
    }
  }

  std::vector<std::string> reports_;
};

TEST_F(ScriptTest, AppliesOperatorsByItsOwnRules) {
  for (const auto& [text, expected] : Cases{
           {"[5 || 2, 0 || 2, 0 && 2, 5 && 2, 0 && 0 || 1]", "true,2,false,2,false"},
           {"[1 + '2', 1 + true, 1 + null, '6' / '4', -7 % 3, 'a' * 2]", "12,2,1,1.5,-1,NaN"},
           {"[1 + 1 << 2, -8 >> 1, 1 << 33, 1 << 31, 4294967297 | 2]", "5,-4,2,-2147483648,3"},
           {"['10' < '9', 10 < '9', 'x' >= 1, '😀' < 'ｚ']", "true,false,false,true"},
           {"[null == nothing, null == 0, '1' == true, 2 != '2']", "true,false,true,false"},
           {"[1 is int, 1.5 is int, -1 is uint, 'a' instanceof String, 3 as String]", "true,false,false,true,"},
       }) {
    EXPECT_EQ(Script::eval(text).toText(), expected) << text;
  }
  expectResults({
      {"var a = '5'; var b = a++; return [a, b + 1];", "51,6"},
      {"var o = {n:1, e:}; o.n *= 4; return [--o.n, o.e.length, 'n' in o, 'x' in o, o == o, ++3];",
       "3,0,true,false,true,0"},
      {"var l = [1, [2, 3]]; return l + '!' + this + 'public x';", "1,2,3!Tx"},
  });
}

TEST_F(ScriptTest, RunsStatements) {
  expectResults({
      {"var s = ''; for (var i = 0; i < 9; i++) { if (i == 1) {continue;} if (i == 4) {break;} s += i; } return s;",
       "023"},
      {"var s = ''; var o = {b:1, a:2}; for (var k in o) { s += k; } for each (v in o) { s += v; } return s;", "ba12"},
      {"while (true) { for each (var v in [7, 8]) { return v; } }", "7"},
      {"var s = ''; if (false) { s += 'a'; } else { s += 'b'; } else { s += 'c'; } return s;", "bc"},
      {"var s = ''; switch ('2') { case 1: s += 1; case 2: s += 2; case 3: s += 3; default: s += 4; break; s += 5; } "
       "return s;",
       "234"},
      {"var n = 0; while (n < 5) { switch (n) { case 2: if (true) {break;} n = 20; } n++; } return n;", "5"},
      {"switch (1) { case 1: if (true) {break;} case 2: return 2; } return 5;", "5"},
      {"var s = ''; switch (1) { case 1: s += 'a'; if (s == 'a') { if (true) {break;} } s += 'b'; default: s += 'd'; } "
       "return s + '!';",
       "a!"},
      {"var s = ''; for (var i = 0; i < 3; i++) { switch (i) { case 1: if (true) {continue;} s += 'x'; } s += i; } "
       "return s;",
       "02"},
      {"var n = 0; var s = ''; while (n < 3) { n++; switch (n) { case 2: continue; } s += n; } return s;", "13"},
      {"var s = 'a'; switch (1) { case 1: if (true) {continue;} } return 'b';", "undefined"},
      {"var s = ''; try { a.b.c(); s += 1; } catch (e) { s += e.message.substr(0, 9); } finally { s += '!'; } return "
       "s;",
       "TypeError!"},
      {"var l = []; try { return l; } catch (e) {} finally { l.push(1); l.push(2); }", "1,2"},
      {"var n = 0; while (true) { try { break; } catch (e) {} finally { n++; n++; } } return n;", "2"},
  });
}

TEST_F(ScriptTest, ResolvesNames) {
  Script::LoadFromString(
      "class Other { var n; function Other(a) { made.push(a); n = a; } function get() { return n; } }");
  Script::addAPI("made", Value::list());
  Script::addAPI("tools",
                 Value::map({{"twice", Value::callable([](const Value::List& n) { return n[0].toInt() * 2; })}}));
  Script::execute("var shared = 8; function everywhere() { return 9; }");
  expectResults(
      {
          {"var local; return [field, unset, later, local];", "1,0,2,0"},
          {"var field = null; return field;", "1"},
          {"fresh = 3; field = 4; return [fresh, this.fresh, this.field];", "3,,4"},
          {"return [shared, everywhere(), twice(2), nowhere()];", "8,9,4,"},
          {"new Other(1); var o = new Other(2); var f = o.get; return [made, o.get(), f.call(null), f == o.get];",
           "2,2,2,true"},
          {"return [new Missing() == null, Math.max(1, 3), run == this.run];", "true,3,true"},
          {"import runtime.display.Sprite; _super = new Sprite(); x = 5; addChild(new Sprite()); return [_super.x, "
           "numChildren, field];",
           "5,1,1"},
      },
      "var field = 1; var unset; var later = field + 1;");
  EXPECT_THAT([] { Script::execute("undeclared = 1;"); },
              testing::ThrowsMessage<ScriptError>(HasSubstr("左值取值失败=IDENT")));
  EXPECT_THROW(Script::New("Missing"), ScriptError);
}

TEST_F(ScriptTest, AnErrorEndsOnlyTheCallItAroseIn) {
  for (const auto& [body, report] : Cases{
           {"int(2); return 1;", "executeError=调用>T类的fail7出错>\r[object Object]不存在int方法"},
           {"return this.missing();", "executeError=T的方法:missing 未定义"},
           {"import no.Such; return Such.thing();", "executeError=未定义方法=Such"},
           {"return new Array(1, 2, 3, 4, 5, 6, 7, 8, 9);",
            "executeError=解析出错=未知的语句[class Array]>1,2,3,4,5,6,7,8,9"},
           {"return fail(1);", "nested too deeply"},
           {"var l = []; l.push(l); this.ring = l; var text = '' + l; return 1;", "nested too deeply"},
       }) {
    reports_.clear();
    const auto object =
        objectWith("function fail(a) {" + body + "} function run() { var v = 2; var r = fail(7); return [r, v]; }");
    EXPECT_EQ(object->call("run").toText(), ",2") << body;
    EXPECT_THAT(reports_, ElementsAre(HasSubstr(report)));
    // A list that holds itself is not freed by itself.
    if (const Value ring = reflect::get(object, "ring"); ring.isList()) ring.items().clear();
  }
  EXPECT_TRUE(reflect::call(objectWith(""), "missing").isNull());
  EXPECT_EQ(reports_.back(), "executeError=T>SUPER [object Object]>不存在此方法=missing");
}

TEST_F(ScriptTest, AStrayBreakStaysInItsCall) {
  const auto object = objectWith(
      "function stray() { break; } function count() { var n = 0; for (var i = 0; i < 3; i++) { stray(); n++; } return "
      "n; }");
  object->call("stray");
  EXPECT_EQ(object->call("count"), Value(3));
}

TEST_F(ScriptTest, RunawayScriptsEnd) {
  const auto object = objectWith(
      "function twice() { twice(); twice(); } function spin() { while (true) {} }"
      "function sum(n) { if (n == 0) { return 0; } return n + sum(n - 1); }"
      "function nest() { var l = []; for (var i = 0; i < 100000; i++) { l = [l]; } return 1; }");
  object->call("twice");
  object->call("spin");
  EXPECT_THAT(reports_.back(), HasSubstr("too long"));
  EXPECT_EQ(object->call("sum", {100}), Value(5050));
  EXPECT_EQ(object->call("nest"), Value(1));
}

TEST_F(ScriptTest, RunsSnippetsOnTheGlobalObject) {
  EXPECT_EQ(Script::eval("args[0] + args[1]", {2, 3}), Value(5));
  EXPECT_EQ(Script::execute("var n = args[0]; return n * 2;", {4}), Value(8));
  EXPECT_EQ(Script::eval("args[0] + args[1]", {4, 5}), Value(9));
  EXPECT_EQ(Script::eval("1 + 2"), Value(3));
  EXPECT_EQ(Script::execute("var a = 1; a += 2; function get() { return a; } return a;"), Value(3));
  EXPECT_EQ(Script::getFunc("get").call(), Value(3));

  objectWith("");
  Script::declare("function added() { return 6; }", "T");
  EXPECT_EQ(Script::New("T")->call("added"), Value(6));

  std::string traced;
  Script::output() = Value::callable([&](const Value::List& text) { return traced = text[0].toText(); });
  Script::execute("trace(1, 'b');");
  EXPECT_EQ(traced, "1,b");

  Script::addAPI("late", 7);
  Script::addAPI("nothing", 0);
  EXPECT_TRUE(Script::eval("late").isUndefined());
  EXPECT_TRUE(Script::getAPI("nothing").isNull());
  Script::init(make<Sprite>(), "class Own { var a = late + 1; }");
  EXPECT_EQ(Script::eval("a"), Value(8));
}

TEST_F(ScriptTest, EncodesAndDecodesData) {
  for (const char* text : {"{a:1,b:true,c:[\"x\\n\\\"\",{}],d:null}", "{a.b:-1.5}", "[]"}) {
    EXPECT_EQ(Script::encode(Script::decode(text)), text);
  }
  EXPECT_EQ(Script::encode(Script::eval("[[1, null, 2], [1, null], [null]]")), "[[1,,2],[1,],[]]");
  EXPECT_THROW(Script::decode("[1,,2]"), ScriptError);
}

TEST_F(ScriptTest, OffersTheBasicTypes) {
  expectResults(
      {
          {"var s = '丰收a,b'; return [s.length, s.charAt(1), s.indexOf('a'), s.slice(-3, -1), s.substring(2, 0), "
           "s.split(',')];",
           "5,收,2,a,,丰收,丰收a,b"},
          {"var n = 255; var r = 2.345; return [n.toString(16), r.toFixed(1), parseInt('ff', 16), new int(-2.7)];",
           "ff,2.3,255,-2"},
          {"var l = [1, 2, 3]; l.unshift(0); var cut = l.splice(1, 2, 'x'); l.length = 4; return [l.join('|'), cut, "
           "l.shift(), l.indexOf(3)];",
           "0|x|3|,1,2,0,1"},
          {"var l = [10, 9, 1]; var a = l.concat(); var b = l.slice(); return [l.sort(), a.sort(Array.NUMERIC), "
           "b.sort(down)];",
           "1,10,9,1,9,10,10,9,1"},
          {"var d = new Date(2026, 0, 32); return [d.getMonth(), d.date, JSON.stringify(JSON.parse('[1]'))];",
           "1,1,[1]"},
          {"var x = new XML('<a><i id=\"1\">one</i><i id=\"2\"/></a>'); var s = ''; for each (var i in x.i) { s += "
           "i['@id']; }"
           "x['@k'] = 4; return [s, x.i.length(), x.i[0] == 'one', x.i is XMLList, x.i[1] is XML, x.attribute('k'), "
           "x.hasOwnProperty('j')];",
           "12,2,true,true,true,4,false"},
          {"var c = getClass('runtime.core.Point'); var p = new Point(3, 4); p.x += 3; return [p, p is c];",
           "(x=6, y=4),true"},
          {"import game.utils.CommonUtil; var art = CommonUtil.getInstance('TipUI');"
           "return [art is getClass('TipUI'), CommonUtil.getInstance('runtime.display.Shape'), "
           "CommonUtil.getInstance('no')];",
           "true,[object Shape],"},
      },
      "function down(a, b) { return b - a; }");
  EXPECT_THROW(Script::eval("getClass('no.Such')"), reflect::Error);
}

TEST_F(ScriptTest, ListensAnimatesAndIsLetGoOf) {
  const Value heard = Value::list();
  Script::addAPI("heard", heard);
  const Weak<DY> object = objectWith(R"(
      import runtime.display.Sprite; import runtime.core.Event; import runtime.core.setInterval; import runtime.tween.Tween;
      var self = this; var box = new Sprite(); var kept;
      function T() {
        _root.addChild(box);
        box.owner = this;
        _root.addEventListener("ping", onRoot);
        box.addEventListener("ping", onBox);
        box.addEventListener("ping", onBox);
        box.dispatchEvent(new Event("ping", true));
        box.removeEventListener("ping", onBox);
        box.dispatchEvent(new Event("ping", true));
        Tween.to(box, 0.5, {x: 40, rotation: 90, onComplete: note, onCompleteParams: ["moved"]});
        setInterval(note, 1000, "tick");
      }
      function onBox(e) { kept = e; e.stopPropagation(); note("box"); }
      function onRoot(e) { note("root " + (e.target == box) + " " + kept.type); }
      function note(text) { heard.push(text); })");
  loop().advance(1500);
  EXPECT_EQ(heard.toText(), "box,root true ping,moved,tick");
  const auto root = Script::root().as<Sprite>();
  EXPECT_DOUBLE_EQ(root->getChildAt(0)->rotation(), kPi / 2);

  Script::releaseObjects();
  root->dispatch("ping");
  loop().advance(2000);
  EXPECT_FALSE(object);
  EXPECT_FALSE(root->hasEventListener("ping"));
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(ScriptTest, PathsLeadThroughAClipsChildren) {
  const auto clip = make<Sprite>();
  const auto panel = clip->addChild(make<Sprite>());
  const auto title = panel->addChild(make<TextField>());
  panel->setName("panel");
  title->setName("title");

  EXPECT_TRUE(reflect::setPath(clip, "panel.title.text", 12));
  EXPECT_TRUE(reflect::setPath(clip, "panel.x", "30"));
  EXPECT_EQ(title->text(), "12");
  EXPECT_EQ(reflect::getPath(clip, "panel.x"), Value(30));
  EXPECT_FALSE(reflect::setPath(clip, "panel.gone.text", "x"));
  EXPECT_TRUE(reflect::getPath(clip, "gone.x").isUndefined());
  EXPECT_THROW(reflect::setPath(clip, "panel.numChildren", 3), reflect::Error);
  EXPECT_THROW(reflect::call(clip, "addChild", {"no display"}), reflect::Error);
}

}  // namespace
}  // namespace tillora
