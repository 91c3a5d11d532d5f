/*
 * Reaches the game by name through reflection, as a script does, and checks which paths such a
 * call may write to and that helpers work when their trailing arguments are left out. Static
 * helpers go through callStatic, methods of the running application through reflect::call on the
 * object itself.
 */
#include "runtime/core/Loop.h"
#include "runtime/display/Sprite.h"
#include "runtime/reflect/Reflection.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using namespace std::string_literals;

class BindingsTest : public ApplicationTest {
 protected:
  static Value callStatic(const std::string& helper, std::string_view name, const Value::List& arguments) {
    return reflect::call(reflect::findDefinition("game.utils." + helper), name, arguments);
  }
};

TEST_F(BindingsTest, ScriptsWriteOnlyWhereTheGameMay) {
  const Value game = Ref(&app());
  EXPECT_EQ(reflect::call(game, "saveVersionResource", {"act/bg.jpg", "x"}), true);
  EXPECT_EQ(reflect::call(game, "saveVersionResource", {"../../escaped.jpg", "x"}), false);
  EXPECT_EQ(callStatic("Utils", "saveToLocal", {"app-storage:/note.txt", "x"}), true);
  // Refused are a climb out of the storage folder, the package, the private folder, and a plain
  // native path in place of an app-storage address.
  for (const std::string& path : {"app-storage:/../note.txt"s, "app:/note.txt"s, "app-storage:/.private/keychain"s,
                                  storageFolder_ + "/note.txt"}) {
    EXPECT_EQ(callStatic("Utils", "saveToLocal", {path, "x"}), false) << path;
  }
}

TEST_F(BindingsTest, ScriptsFindTheHelpersWithTheirDefaults) {
  app();
  EXPECT_EQ(reflect::get(reflect::findDefinition("game.app.Consts"), "EVENT_LOGOUT"), "logout");
  // Of the 250, the levels below have used up 200, which leaves 50 of the 400 for the next one.
  EXPECT_EQ(callStatic("GameMathUtil", "getLevelInfo", {250})["desc"], "50/400");
  EXPECT_EQ(callStatic("DateTimeUtils", "formatDate", {callStatic("DateTimeUtils", "parseDate", {"2026-6-5"})}),
            "2026-06-05");

  const auto display = make<Sprite>();
  Value::List heard;
  callStatic("EffHelper", "DisplayZoomIn", {display});
  callStatic("EffHelper", "DisplayZoomOut", {display, Value::callable([&](const Value::List& arguments) {
                                               heard = arguments;
                                               return Value();
                                             })});
  loop().advance(300);
  EXPECT_EQ(display->position(), Point(640, 360));
  // The callback given to the second zoom gets two arguments, null and true, within the 300 ms.
  EXPECT_THAT(heard, testing::ElementsAre(Value(nullptr), Value(true)));
}

}  // namespace
}  // namespace tillora
