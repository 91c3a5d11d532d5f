// A downloaded class, which is parsed and constructed; its timers and tweens then get a moment.
#include "game/parser/Script.h"

#include "game/modules/scripts/ScriptParser.h"
#include "game/parser/DY.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/File.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

// An endless loop is the script's own affair, and must not use the time up.
constexpr int kMaxSteps = 2000;

// Each body becomes the constructor of a small class, whose method twice() the bodies call or hand
// on as a listener. In the first, the loop skips 1 and breaks at 5, so s is "0234" before the
// names in o are added.
constexpr const char* kBodies[] = {
    R"(var s = ""; for (var i = 0; i < 9; i++) { if (i == 1) { continue; } else if (i > 4) { break; } s += i; }
       var o = {b: 1, a: [2, 3]}; for (var k in o) { s += k; } for each (var v in o) { o.b *= twice(v); }
       while (i-- > 0 && !(i is String)) { o.a[i] = -i % 3 << 2 | 0x10; } /* note */
       switch (s) { case "1": s = null; break; default: s = typeof s; } try { nothing(); } catch (e) { s = e; })",
    R"(var l = new Array(3); l.push(1, "b"); l.splice(1, 2, [4]); l.sort(); l.length = 2; l.unshift(l.pop());
       l = l.concat(l.slice(0, -1)); l.reverse(); l.indexOf(1, 0); l.sortOn("a"); twice.apply(null, l);
       var t = l.join("农,"); t.split(",", 2); t.substr(1, 2); t.substring(3, 1); t.charAt(0); t.charCodeAt(1);
       t.replace("1", "2"); t.lastIndexOf("a", 1); String.fromCharCode(65); Script.decode(Script.encode(l));)",
    R"(var n = Math.pow(2, 0.5); n.toFixed(2); n.toString(16); parseInt("12", 10); new int(n); Math.round(n);
       var d = new Date(2026, 5, 15); d.getDay(); d.setTime(1000); d.toString(); d = new Date("2026/06/15 12:00:00");
       var x = new XML("<a b='1'><c>2</c></a>"); x.c[0]; x["@b"]; x.children(); x.toXMLString();
       JSON.stringify(JSON.parse('{"a": [1]}')); Script.eval("1 + args[0]", 2);)",
    R"(import runtime.display.Sprite; import runtime.display.TextField; import runtime.core.setTimeout;
       var s = new Sprite(); _root.addChild(s); s.graphics.beginFill(255, 1); s.graphics.drawRect(0, 0, 20, 20);
       var t = new TextField(); t.htmlText = "<b>1</b>"; s.addChildAt(t, 0); t.width = 30; s.scaleX = 2; s.rotation = 5;
       s.mask = t; s.addEventListener("enterFrame", twice); s.getChildAt(0); setTimeout(twice, 10, 1);)"};

class ScriptText final : public FreshRunTarget {
  bool takesText() const override { return true; }
  bool takesCode() const override { return true; }
  // This makes inRun() skip its count of objects, as a script may tie its own objects into cycles.
  bool mayLeak() const override { return true; }

  std::vector<Bytes> makeSeeds() override {
    std::vector<Bytes> made;
    for (const File& file : File("served/glenmire/mobile/scripts").list()) made.push_back(file.read().value());
    // The pointers are turned into strings here so that the class around each body can be joined
    // on with plus signs.
    for (const std::string body : kBodies) {
      made.push_back("class T { var f:int = 1; function twice(a) { return a + a; } function T() {" + body + "} }");
    }
    return made;
  }

  void read(std::string_view input) override {
    // Set before the script is parsed, since its constructor already runs under this limit.
    DY::maxSteps = kMaxSteps;
    const auto root = stage().addChild(make<Sprite>());
    Script::init(root);
    // After an exception the rest still runs, as a script that failed halfway may have left timers
    // or display objects behind.
    try {
      ScriptParser::parseScpt(input);
    } catch (const std::exception&) {
      // The loader logs and skips such a script.
    }
    // Long enough for the fourth body's timeout of 10 to fall due.
    loop().advance(50);
    // Drawing makes the display objects that the script built go through rendering. The fourth
    // body's 20 by 20 square, doubled in width to 40, reaches past the 32 of this bitmap.
    root->drawInto(*make<BitmapData>(32, 32));
    // Comes last, so that the script's objects are still there for its timers and for the drawing.
    Script::releaseObjects();
  }
};

const Registration<ScriptText> kRegistration("script");

}  // namespace
}  // namespace tillora::fuzz
