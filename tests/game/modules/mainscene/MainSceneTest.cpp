// The scene as a whole: its layers, its way into the game, and how it moves under the finger.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/ModuleMainScene.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Sprite.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts every test on a loaded farm, with its resting position noted before anything moves and
// with each visit to a player recorded by uin.
class MainSceneTest : public GameTest {
 protected:
  // The screen is 1280 by 720, so a swipe is more than 125 pixels.
  void SetUp() override {
    play("include common/farm.journey");
    home_ = scene().position();
    app().addEventListener(Consts::EVENT_GOTO_FRIENDHOME, recorder_.get(),
                           [this](Event& visit) { visited_.push_back(visit.data.as<PlayerData>()->uin); });
  }

  ModuleMainScene& module() { return *app().moduleAs<ModuleMainScene>(Consts::MODULE_MAIN_SCENE); }
  static Container& scene() { return *StageInstance::sceneLayer; }
  // The furthest left the layer may rest: there the scene's right edge meets the screen's. A scene
  // 2000 wide at scale 1 would give -720.
  double horMin() { return 1280 - module().sceneWidth() * scene().scaleX(); }
  double verticalMin() { return 720 - module().sceneHeight() * scene().scaleY(); }

  // From a patch of bare grass.
  static void drag(Point way, double milliseconds, int steps = 1) {
    const Point start(640, 690);
    stage().pointerDown(start);
    // All the time passes between the press and the first move, so the moves and the release share
    // one moment and this alone sets the length of the stroke.
    loop().advance(milliseconds);
    for (int step = 1; step <= steps; ++step) stage().pointerMove(start + way * (1.0 * step / steps));
    stage().pointerUp(start + way);
  }

  Ref<Object> recorder_ = make<EventDispatcher>();
  Point home_;
  std::vector<std::string> visited_;
};

// The rows sit on the limits: 299 milliseconds is quick enough and 300 is not, 125 pixels is still
// too short, and a stroke as steep as it is wide does not count as sideways.
TEST_F(MainSceneTest, OnlyAQuickAndLongSidewaysStrokeIsASwipe) {
  const struct {
    Point way;
    double milliseconds;
    bool swipe;
  } strokes[] = {
      {{190, -20}, 299, true}, {{-190, -20}, 299, true},  {{190, -20}, 300, false},
      {{125, 0}, 100, false},  {{190, -190}, 100, false},
  };
  for (const auto& [way, milliseconds, swipe] : strokes) {
    SCOPED_TRACE(testing::Message() << way.x << "," << way.y << " in " << milliseconds);
    scene().setPosition(home_);
    visited_.clear();
    drag(way, milliseconds);
    loop().advance(3000);
    EXPECT_EQ(visited_.size(), swipe ? 1u : 0u);
    // A swipe ends on another farm, shown from the resting position, while any other stroke here
    // leaves the scene displaced. That is why the position is reset for each row.
    EXPECT_EQ(scene().position() == home_, swipe);
  }
}

TEST_F(MainSceneTest, ADragSettlesWithinTheBoundsUnlessItPassesTheMiddle) {
  drag({40, -40}, 500, 10);
  EXPECT_EQ(scene().position(), home_) << "steps of four pixels are dropped";

  // 600 pixels stay short of the middle of the screen, so the farm slides back to its bounds. The
  // next drag starts at x = 0 and carries the edge to 640, which is enough for a visit. Both take
  // 500 milliseconds, too slow for a swipe.
  drag({600, -680}, 500);
  EXPECT_EQ(scene().getChildAt(0)->x(), -module().sceneWidth()) << "the copy fills the gap at the left";
  loop().advance(1000);
  EXPECT_EQ(scene().position(), Point(0, verticalMin()));
  EXPECT_THAT(visited_, IsEmpty());

  drag({640, 0}, 500);
  loop().advance(1000);
  EXPECT_EQ(visited_.size(), 1u);
  EXPECT_EQ(scene().position(), home_);

  visited_.clear();
  drag({-600, 680}, 500);
  EXPECT_LT(scene().x(), horMin()) << "the finger carries the farm past its right bound";
  loop().advance(1000);
  EXPECT_EQ(scene().position(), Point(horMin(), 0));
  EXPECT_THAT(visited_, IsEmpty());
}

// A press 50 milliseconds into the slide cancels the visit for good. An alignment at the same
// point completes it at once, with no further time passing.
TEST_F(MainSceneTest, ATouchStopsTheSlideToAFriendAndAnAlignmentFinishesIt) {
  drag({-200, 0}, 100);
  loop().advance(50);
  drag({0, 0}, 400);
  loop().advance(2000);
  EXPECT_THAT(visited_, IsEmpty());

  drag({200, 0}, 100);
  loop().advance(50);
  app().alignMainSceneAt("top");
  EXPECT_EQ(visited_.size(), 1u);
}

TEST_F(MainSceneTest, AlignmentsReachTheirEdgesAndOutlastOneRelease) {
  // The rows build on each other. A word for one axis keeps the other: "right" stays at the top
  // that "top_left" reached, and "buttom" keeps the x of the row before. An unknown word moves
  // nothing.
  const std::pair<const char*, Point> alignments[] = {
      {"top_left", {0, 0}},
      {"right", {horMin(), 0}},
      {"fishpool", {-125, verticalMin()}},
      {"nowhere", {-125, verticalMin()}},
      {"top_right_ex", {horMin() - 250, 0}},
      {"buttom", {horMin() - 250, verticalMin()}},
  };
  for (const auto& [words, expected] : alignments) {
    app().alignMainSceneAt(words);
    loop().advance(1500);
    EXPECT_EQ(scene().position(), expected) << words;
  }
  // Presses without movement. The first release leaves the scene 250 pixels beyond its bound,
  // where the alignment put it; the second one settles it at horMin.
  for (double x : {horMin() - 250, horMin()}) {
    drag({0, 0}, 400);
    loop().advance(1000);
    EXPECT_EQ(scene().x(), x);
  }

  app().moveLand(50, 1000);
  loop().advance(300);
  EXPECT_EQ(scene().position(), Point(horMin(), verticalMin() + 1000));
  app().moveLand(0, -5000);
  loop().advance(300);
  EXPECT_EQ(scene().y(), verticalMin());
}

TEST_F(MainSceneTest, APinchKeepsToItsLimitsAndALockedSceneIgnoresIt) {
  // Taken in the layer's own coordinates before the zoom, so that the same spot of the farm can be
  // looked up on the screen afterwards.
  const Point underFingers = scene().globalToLocal({640, 360});
  play("zoom 10");
  EXPECT_EQ(scene().scaleX(), 1.2);
  EXPECT_NEAR(scene().localToGlobal(underFingers).x, 640, 0.01);

  app().lockMainLayer(true);
  play("zoom 0.1\nabsent backgroundLayer");
  EXPECT_EQ(scene().scaleX(), 1.2);

  app().lockMainLayer(false);
  play("zoom 0.1\nwait 600");
  // The smallest scale is the one at which the scene's height just fills the 720 pixels, which
  // leaves y no room but 0.
  EXPECT_DOUBLE_EQ(scene().scaleX() * module().sceneHeight(), 720);
  EXPECT_NEAR(scene().y(), 0, 0.01);
  drag({0, 0}, 400);
  loop().advance(1000);
  EXPECT_EQ(scene().x(), 0);
}

// A press of 50 milliseconds is a tap and one of 400 is not, so the final count of 1 also proves
// that the tap on the frozen scene was dropped and not merely delayed.
TEST_F(MainSceneTest, AFrozenSceneHasNoCloudsAndIgnoresTaps) {
  int taps = 0;
  app().addEventListener(Consts::TOUCH_GLINT_SCENE, recorder_.get(), [&] { ++taps; });
  app().freezeMainScene();
  drag({0, 0}, 50);
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(scene().visible());
  EXPECT_EQ(StageInstance::effLayer->numChildren(), 0);

  app().freezeMainScene(true);
  EXPECT_FALSE(scene().visible());
  app().unfreezeMainScene();
  play("until cloud0");
  drag({0, 0}, 50);
  drag({0, 0}, 400);
  EXPECT_EQ(taps, 1) << "a long press is no tap";
}

TEST_F(MainSceneTest, AReloadedSceneStartsAfreshAndEntersOnce) {
  drag({200, 0}, 100);
  app().freezeMainScene(true);
  app().unloadModule(Consts::MODULE_MAIN_SCENE);
  EXPECT_EQ(scene().numChildren(), 0);
  EXPECT_FALSE(StageInstance::farmlandLayer);
  // Long enough for the slide that was cut off by the unloading to finish, if anything of it were
  // left.
  loop().advance(10'000);

  int entries = 0;
  app().addEventListener("sceneCreateComplete", recorder_.get(), [&] { ++entries; });
  app().addEventListener(Consts::EVENT_BACKGROUND_COMPLETE, recorder_.get(), [this] {
    // Sent twice to show that the scene enters once however often the cartoon is reported as
    // played.
    app().dispatch(Consts::ENTER_CARTOON_PLAYED, true);
    app().dispatch(Consts::ENTER_CARTOON_PLAYED, true);
  });
  app().loadModule(Consts::MODULE_MAIN_SCENE);
  play("until backgroundLayer\nwait 1000");
  EXPECT_EQ(entries, 1);
  // The list is not cleared in this test, so the single visit covers both the interrupted swipe
  // and the new entry.
  EXPECT_THAT(visited_, ElementsAre("10001"));
  EXPECT_EQ(scene().position(), home_);
  EXPECT_TRUE(scene().touchable());
}

}  // namespace
}  // namespace tillora
