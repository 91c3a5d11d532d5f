/*
 * Drives the debug console by taps on the stage: a fixed series of corner taps brings up its
 * toggle, the toggle slides the panel in and out, and the panel's buttons filter the log and work
 * its switches. Entries go in through the static Debugger and are looked for as text on the stage.
 * The meter's memory text is checked apart, without the application.
 */
#include "game/app/Consts.h"
#include "game/debug/DarkFog.h"
#include "game/debug/Debugger.h"
#include "game/debug/FPS.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/File.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

class ConsoleTest : public ApplicationTest {
 protected:
  // Nine taps in a fixed order; last is the ninth, at the bottom right unless a test spoils it.
  void gesture(Point last = {1270, 710}) {
    app();
    const Point topLeft(9, 9), bottomLeft(9, 710), topRight(1270, 9);
    for (Point p : {topLeft, topLeft, bottomLeft, bottomLeft, topLeft, topRight, topLeft, topRight, last})
      stage().tap(p);
  }
};

TEST_F(ConsoleTest, OneMissEndsTheGestureForTheRun) {
  gesture({9, 9});
  gesture();
  EXPECT_FALSE(named("consoleToggle") || showing("FPS"));
}

// The logger sees the console as hidden while its panel is pulled up above the screen.
TEST_F(ConsoleTest, TheSquareInTheCornerPullsThePanelDownAndUp) {
  gesture();
  const auto fog = Ref<Container>(named("consoleToggle")->parent()).as<DarkFog>();
  ASSERT_TRUE(fog);
  const IConsoleWindow& console = *fog;
  EXPECT_TRUE(console.isHidden());
  tap(named("consoleToggle"));
  EXPECT_FALSE(console.isHidden());
  EXPECT_EQ(fog->y(), 0);
  tap(named("consoleToggle"));
  EXPECT_TRUE(console.isHidden());
  fog->show();
  EXPECT_FALSE(console.isHidden());
}

TEST_F(ConsoleTest, TabsFilterTheLogAndWorkTheSwitches) {
  gesture();
  tap(named("consoleToggle"));
  Debugger::log("something broke", LogType::ERROR);
  Debugger::log("all is well");
  // Logging alone does not redraw the list; the text appears once the loop has advanced.
  EXPECT_FALSE(showing("all is well"));
  loop().advance(50);
  EXPECT_TRUE(showing("all is well"));
  tap(named("error"));
  EXPECT_TRUE(showing("something broke") && !showing("all is well"));
  tap(named("consoleClear"));
  tap(named("error"));
  EXPECT_FALSE(showing("something broke"));

  for (bool testing : {true, false}) {
    tap(named("testDomain"));
    EXPECT_EQ(Consts::DEBUG_SERVER, testing);
  }
  const File cached = File::storage("Caches/version/data_v_1.xml");
  // The file is written anew before each press: the first press deletes it, the second leaves it,
  // and the folder outlasts both.
  for (bool first : {true, false}) {
    cached.write("x");
    tap(named("cls"));
    EXPECT_EQ(cached.exists(), !first);
    EXPECT_TRUE(cached.parent().isDirectory());
  }
  EXPECT_TRUE(showing("FPS: 60.00"));
}

// Each entry's message stands beside its time; the first one's letters start inside the text area, not above it.
TEST_F(ConsoleTest, TheFirstEntryStartsInsideTheTextArea) {
  gesture();
  tap(named("consoleToggle"));
  tap(named("error"));
  Debugger::log("first of all", LogType::ERROR);
  loop().advance(50);
  const auto text = named("logText").as<TextField>();
  ASSERT_TRUE(text);
  // Character positions count in UTF-16 units, so the byte offset from find has to be converted
  // first.
  const int message = utf16Length(text->text().substr(0, text->text().find("first of all")));
  EXPECT_GE(text->getCharBoundaries(message).y, 0);
  EXPECT_LT(text->getCharBoundaries(message).y, text->getCharBoundaries(0).bottom()) << "beside its time";
}

TEST(MeterTest, ShowsMemoryToThreeFigures) {
  // Decimals give way as the number grows; 102912 bytes are 100.5 kb and round up to 101kb.
  const std::pair<uint64_t, const char*> cases[] = {{1023, "1023b"},     {1024, "1.00kb"},  {10240, "10.0kb"},
                                                    {102400, "100kb"},   {102912, "101kb"}, {1048576, "1.00mb"},
                                                    {104857600, "100mb"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FPS::memoryText(bytes), text);
}

}  // namespace
}  // namespace tillora
