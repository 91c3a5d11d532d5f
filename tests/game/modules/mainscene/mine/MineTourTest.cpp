// The first-visit tour of a repaired mine.
#include <set>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/shell/MineGuide.h"
#include "game/modules/mainscene/mine/shell/MineGuideController.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class MineTourTest : public GameTest {
 protected:
  using GameTest::GameTest;
  void repairAndEnter() {
    play(
        "account veteran\ninclude common/farm.journey\ntap mineEntrance\ntap repairBtn\nuntil \"修复成功\"\n"
        "absent popupRepair\ntap mineEntrance\nuntil mcTalk 30000");
  }
  Ref<MineGuide> guide() {
    const Ref<DisplayObject> talk = find("mcTalk");
    return talk ? Ref<MineGuide>(dynamic_cast<MineGuide*>(talk->parent())) : nullptr;
  }
  bool hintShows() { return find("mcTalk/click") != nullptr; }
  Rect light() { return find("mcLight")->getBounds(nullptr); }
  // The highlight's square, laid by the tour's own figures, has the window's close button in its middle.
  void expectOnCloseButton(const std::string& window) {
    const Rect close = find(window + "/closeBtn")->getBounds(nullptr);
    const Rect box = light();
    EXPECT_NEAR(box.x + box.width / 2, close.x + close.width / 2, 1) << window;
    EXPECT_NEAR(box.y + box.height / 2, close.y + close.height / 2, 1) << window;
  }
  // The progress window stands in the middle of the stage by its whole background; the tour's highlight lands where
  // its own figure puts it, at the window's top right.
  void expectTheProgressWindowCentred() {
    const Ref<DisplayObject> window = find("ProgressPanel");
    const Rect back = window.as<Container>()->getChildAt(0)->getBounds(nullptr);
    EXPECT_NEAR(back.x + back.width / 2, stage().stageWidth() / 2.0, 1);
    const Rect close = find("ProgressPanel/closeBtn")->getBounds(nullptr);
    EXPECT_TRUE(light().intersects(close));
  }
  // Steps 2 and 17 open their windows, whose close buttons the next step frames; step 9 the progress window.
  void expectTheClosingStepsOnTheCloseButtons() {
    play("tap 640,100\nuntil \"这是你的矿场等级\"\ntap mcLight\nuntil upgradeMine/closeBtn\nwait 1000");
    expectOnCloseButton("upgradeMine");
    play(
        "tap mcLight\nuntil \"矿场里有6个洞\"\ntap 200,200\ntap mcLight\ntap mcLight\ntap mcLight\n"
        "until \"被使用的矿洞上方\"\ntap 200,200\nuntil \"这里可以查看矿工开采的进度\"\ntap mcLight\nwait 1000");
    expectTheProgressWindowCentred();
    play(
        "tap mcLight\nuntil \"收取后的东西\"\ntap 200,200\ntap 200,200\ntap 200,200\ntap 200,200\ntap 200,200\n"
        "tap 200,200\nuntil \"你需要招聘更多工人\"\ntap mcLight\nuntil RecruitmentPanel/closeBtn\nwait 1000");
    expectOnCloseButton("RecruitmentPanel");
  }
};

TEST_F(MineTourTest, OnlyTheHighlightMovesSomeStepsOnAndTheEndLetsGo) {
  repairAndEnter();
  const Ref<MineGuide> tour = guide();
  ASSERT_TRUE(tour);
  EXPECT_FALSE(stage().gpuStage().touchable());
  EXPECT_TRUE(app().hasEventListener(MineGuideController::SENT_WORKER_ERROR));

  const std::set<int> onlyTheHighlight = {2, 3, 5, 6, 7, 9, 10, 17, 18};
  const std::set<int> hinted = {1, 4, 8, 11, 12, 13, 14, 15, 16, 19};
  for (int step = 1; step < MineGuide::LAST_STEP; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(tour->step(), step);
    EXPECT_EQ(hintShows(), hinted.contains(step));
    EXPECT_EQ(MineGuide::advancesOnAnyTap(step), !onlyTheHighlight.contains(step));
    // A tap beside the highlight, at a corner that no highlight covers.
    play("tap 1270,710\nwait 200");
    if (onlyTheHighlight.contains(step)) {
      EXPECT_EQ(tour->step(), step);
      play("tap mcLight\nwait 200");
    }
    EXPECT_FALSE(stage().gpuStage().touchable());
  }
  EXPECT_TRUE(hintShows());
  EXPECT_TRUE(find("mcLight2"));
  play("tap mcLight\nabsent mcTalk");
  EXPECT_EQ(app().getMineAPI()->getMineModel()->guideFlag, 0);
  EXPECT_TRUE(stage().gpuStage().touchable());
  // A later tour must not be reached through a forgotten listener.
  EXPECT_FALSE(app().hasEventListener(MineGuideController::SENT_WORKER_ERROR));
  app().dispatch(MineGuideController::SENT_WORKER_ERROR);
}

TEST_F(MineTourTest, TheClosingStepsFrameTheCloseButtons) {
  repairAndEnter();
  expectTheClosingStepsOnTheCloseButtons();
}

TEST_F(MineTourTest, LeavingTheMineTakesTheTourAndItsListenerAway) {
  repairAndEnter();
  play("tap 640,100\nuntil \"这是你的矿场等级\"");
  const auto tours = make<MineGuideController>(app().getMineAPI()->getMineModel(), app());
  tours->startGuide(app().getMineAPI()->getMineView());
  waitUntil([&] { return static_cast<bool>(tours->guide()); });
  const Ref<MineGuide> second = tours->guide();
  tours->dispose();
  EXPECT_FALSE(tours->guide());
  EXPECT_FALSE(second->isOnStage());
  // The tour that still runs hears a failed dispatch once and lets go; the disposed one listens no more.
  app().dispatch(MineGuideController::SENT_WORKER_ERROR);
  EXPECT_FALSE(app().hasEventListener(MineGuideController::SENT_WORKER_ERROR));
  EXPECT_TRUE(find("mcTalk"));
}

// On a 4:3 screen the scene is cut at its sides: the tour brings what it points at into view, and its highlights fall
// on the close buttons of the windows it opens.
class SquareMineTourTest : public MineTourTest {
 protected:
  SquareMineTourTest() : MineTourTest(desktop::PhoneOptions{.width = 1024, .height = 768}) {}
};

TEST_F(SquareMineTourTest, WhatTheTourPointsAtIsOnTheScreen) {
  repairAndEnter();
  const Rect screen(0, 0, 1024, 768);
  auto within = [&](const Rect& box) {
    return box.x >= screen.x && box.y >= screen.y && box.right() <= screen.right() && box.bottom() <= screen.bottom();
  };
  // The warehouse starts beyond the left edge.
  ASSERT_FALSE(within(find("mineView/warehouse")->getBounds(nullptr)));

  play("tap 640,100\nuntil \"这是你的矿场等级\"\ntap mcLight\nuntil upgradeMine/closeBtn\nwait 1000");
  expectOnCloseButton("upgradeMine");
  play(
      "tap mcLight\nuntil \"矿场里有6个洞\"\ntap 200,200\ntap mcLight\ntap mcLight\ntap mcLight\n"
      "until \"被使用的矿洞上方\"\ntap 200,200\nuntil \"这里可以查看矿工开采的进度\"\ntap mcLight\nwait 1000");
  expectTheProgressWindowCentred();
  play("tap mcLight\nuntil \"收取后的东西\"");
  const Rect warehouse = find("mineView/warehouse")->getBounds(nullptr);
  EXPECT_TRUE(within(warehouse));
  EXPECT_TRUE(light().intersects(warehouse));
  // The scene moved sideways only, and still covers the screen.
  const auto layer = find("mineView/mineScene");
  EXPECT_LE(layer->x(), 0);
  EXPECT_EQ(layer->y(), 0);
  EXPECT_TRUE(layer->getBounds(nullptr).contains(screen));

  play("tap 200,200\nuntil \"剩下五个矿洞\"\ntap 200,200\nuntil \"开采费会自动装在这个木盒里\"");
  const Rect car = find("mineView/minecar")->getBounds(nullptr);
  EXPECT_GE(car.x, 0);
  EXPECT_TRUE(light().intersects(car));
  play(
      "tap 200,200\ntap 200,200\ntap 200,200\ntap 200,200\nuntil \"你需要招聘更多工人\"\ntap mcLight\n"
      "until RecruitmentPanel/closeBtn\nwait 1000");
  expectOnCloseButton("RecruitmentPanel");
}

TEST_F(SquareMineTourTest, TheClosingStepsFrameTheCloseButtons) {
  repairAndEnter();
  expectTheClosingStepsOnTheCloseButtons();
}

// Where the screen shows less of the mine, the tour scrolls the scene to what it points at; at its end the scene
// stands where the tour found it.
class MineTourShapesTest : public MineTourTest, public testing::WithParamInterface<Point> {
 protected:
  MineTourShapesTest()
      : MineTourTest(desktop::PhoneOptions{.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}
};

TEST_P(MineTourShapesTest, TheEndPutsTheSceneBackWhereTheTourFoundIt) {
  repairAndEnter();
  const Ref<DisplayObject> scene = find("mineView/mineScene");
  const Point before = scene->position();
  bool moved = false;
  scene->addEventListener(Event::ENTER_FRAME, &stage(), [&] { moved = moved || scene->position() != before; });
  play("include common/mine-tour.journey\nabsent RecruitmentPanel");
  EXPECT_TRUE(moved);
  EXPECT_EQ(scene->position(), before);
  // Nothing of the top bar or the menu covers the signpost to the remote mines.
  const Ref<DisplayObject> signpost = find("remoteminesBtn");
  ASSERT_TRUE(signpost);
  const DisplayObject* hit = stage().objectAt(signpost->getBounds(nullptr).center());
  EXPECT_TRUE(hit && hit->isWithin(signpost.get())) << (hit ? hit->name() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Screens, MineTourShapesTest,
                         testing::Values(Point(1024, 768), Point(2340, 1080), Point(2400, 1080)));

}  // namespace
}  // namespace tillora
