#include "game/modules/mainscene/farmland/FarmLandView.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IModuleUITools.h"
#include "game/configs/FishConfig.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/farmland/BubbleRenderer.h"
#include "game/modules/mainscene/farmland/DogClip.h"
#include "game/modules/mainscene/farmland/JumpingBubbleManager.h"
#include "game/modules/mainscene/farmland/LandEnums.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "tests/game/modules/mainscene/farmland/FarmlandTest.h"

namespace tillora {
namespace {

class FarmLandViewTest : public FarmlandTest {
 protected:
  static FarmLandView& view() { return *StageInstance::farmlandLayer.as<FarmLandView>(); }
};

TEST_F(FarmLandViewTest, EveryPlotTakesTheTapsOnItsOwnDiamond) {
  enter();
  const Point topOfBoard = view().child("Reclaim").position() + Point(20, 10);
  EXPECT_EQ(view().hitTest(topOfBoard), &view().child("soils/plot18"));
  const DisplayObject& bubbleInFront = view().child("bubbles/bubble5.dig");
  EXPECT_EQ(view().hitTest(bubbleInFront.getBounds(&view()).center()), &bubbleInFront);

  view().setReclaimAt(-1);
  view().hideBubbleLayer(true);
  for (int index = 0; index < Consts::LAND_NUM; ++index) {
    auto& soil = view().child<SoilRender>("soils/plot" + std::to_string(index));
    for (Point share : {Point(0.1, 0), Point(-0.4, 0), Point(0.4, 0), Point(0, -0.4), Point(0, 0.4)}) {
      const DisplayObject* hit = view().hitTest(soil.center() + Point(share.x * soil.width(), share.y * soil.height()));
      EXPECT_TRUE(hit && hit->isWithin(&soil)) << index;
    }
  }
  for (const auto& [index, row, col] :
       {std::tuple(2, 0, 2), {3, 1, 0}, {17, 5, 2}, {18, 0, 3}, {23, 5, 3}, {24, 0, 4}}) {
    EXPECT_EQ(std::pair(view().getLandPos(index).row, view().getLandPos(index).col), std::pair(row, col));
  }
}

TEST_F(FarmLandViewTest, ResettingTheBubblesLeavesOnlyThoseNamed) {
  enter();
  ASSERT_TRUE(find("bubble0.harvest") && find("bubble5.dig"));
  view().resetBubble({{1, std::string(LandBubbleEnum::WATER)}, {3, std::string(LandBubbleEnum::PEST)}});
  play("wait 100");
  EXPECT_TRUE(find("bubble1.water") && find("bubble3.pest"));
  EXPECT_FALSE(find("bubble0.harvest") || find("bubble5.dig") || find("bubble12.weed"));
  view().resetBubble({});
  play("wait 100");
  EXPECT_FALSE(find("bubble1.water") || find("bubble3.pest"));
}

// The bubbles stand whole for eight seconds after the farm's last touch and then fade out over two, fast at first:
// a quarter is left halfway.
TEST_F(FarmLandViewTest, BubblesFadeOutOverTwoSecondsFromEightAfterTheLastTouch) {
  enter();
  const DisplayObject& bubbles = view().child("bubbles");
  play("tap mainBackground\nwait 7900");
  EXPECT_EQ(bubbles.alpha(), 1);
  play("wait 1100");
  EXPECT_NEAR(bubbles.alpha(), 0.25, 0.05);
  play("wait 900");
  EXPECT_GT(bubbles.alpha(), 0);
  play("wait 200");
  EXPECT_EQ(bubbles.alpha(), 0);
}

// The bubbles fade out eight seconds after the farm's last touch. When the last of them leaves in the fade's last
// moments, the fade stops where it stands: too faint to be seen, but not quite gone. A bubble that comes back then is
// not there for a finger or a journey until the next touch fades the bubbles in.
TEST_F(FarmLandViewTest, BubblesLeftTooFaintToSeeLeaveTheTapsToThePlots) {
  enter();
  const DisplayObject& bubbles = view().child("bubbles");
  play("tap mainBackground\nwait 9900");
  view().resetBubble({});
  play("wait 3000");
  ASSERT_GT(bubbles.alpha(), 0);
  ASSERT_LE(bubbles.alpha(), kFaintest);

  view().resetBubble({{5, std::string(LandBubbleEnum::DIG)}});
  play("wait 100");
  const DisplayObject& bubble = view().child("bubbles/bubble5.dig");
  const Point middle = bubble.getBounds(&view()).center();
  const DisplayObject* beneath = view().hitTest(middle);
  EXPECT_TRUE(beneath && beneath->isWithin(&view().child("soils")));
  EXPECT_FALSE(find("bubble5.dig"));

  play("tap mainBackground\nwait 2100");
  EXPECT_EQ(bubbles.alpha(), 1);
  EXPECT_EQ(view().hitTest(middle), &bubble);
  EXPECT_TRUE(find("bubble5.dig"));
}

TEST_F(FarmLandViewTest, AFarmWhoseCropPicturesFailIsStillRevealed) {
  enter();
  for (int i = 0; i < Consts::LAND_NUM; ++i) play("answer /allcrops/ status 404");
  visit(kNeighbour);
  EXPECT_TRUE(view().child("crops").visible());
  EXPECT_TRUE(stage().gpuStage().touchable());
  play("tap bubble0.harvest\nsent act=scrounge");
}

TEST_F(FarmLandViewTest, AFailedPictureIsAskedForAgain) {
  enter();
  play("answer /allcrops/Crop_101 status 404");
  view().setCropAt(3, 101, 5);
  play("absent crop3.Crop_101_5\nwait 500");
  view().setCropAt(3, 101, 5);
  play("until crop3.Crop_101_5");
}

TEST_F(FarmLandViewTest, AHarvestLeavesThePictureToThePlotsThatShareIt) {
  enter();
  view().setCropAt(3, land(0)->cId, FarmLand::STEP_RIPE);
  play("tap bubble0.harvest\nuntil harvestHop\nwait 5000");
  view().setCropAt(4, 101, 5);
  play("until crop4.Crop_101_5");
  EXPECT_FALSE(find("crop3.Crop_6_5").as<gpu::Image>()->texture()->disposed());
}

TEST_F(FarmLandViewTest, OnlyASlowOperationShowsTheSpinner) {
  enter();
  view().playAnimationAt(0, LandAnimEnum::HARVEST);
  play("wait 900");
  EXPECT_FALSE(find("bubble0.harvest") || find("spinner"));
  view().playAnimationAt(0, LandAnimEnum::NONE);
  view().playAnimationAt(1, LandAnimEnum::HARVEST);
  play("wait 900");
  EXPECT_FALSE(find("spinner"));
  play("until spinner 200");
  view().playAnimationAt(1, LandAnimEnum::ERROR);
  EXPECT_FALSE(find("spinner"));
}

TEST_F(FarmLandViewTest, AStatusTipShowsOnceForThreeSeconds) {
  enter();
  auto& layer = view().child<Container>("bubbles");
  const auto renderer = make<BubbleRenderer>(layer, &view().child<SoilRender>("soils/plot7"));
  const int bubbles = layer.numChildren();
  renderer->playStatusBubble(*land(7));
  renderer->playStatusBubble(StockedFish{.type = 1, .plantTime = app().serverTime()});
  EXPECT_EQ(layer.numChildren(), bubbles + 1);
  play("shot tip\nwait 2900\nuntil statusBubbleUI 50\nabsent statusBubbleUI");
}

TEST_F(FarmLandViewTest, ANamedHintIsGivenToEachPlayerOnce) {
  enter();
  const auto holder = make<gpu::Sprite>();
  view().setBubble("shopBubble", *holder, 0, 0);
  EXPECT_TRUE(holder->getChildByName("shopBubble"));
  EXPECT_TRUE(Cookies::getObject("10001shopBubble").truthy());
  view().clearBubble("shopBubble", *holder);
  view().setBubble("shopBubble", *holder, 0, 0);
  EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(FarmLandViewTest, TheBobMovesItsMembersTogetherAndRestsWithoutAny) {
  const auto bob = make<JumpingBubbleManager>();
  const auto first = make<gpu::Sprite>(), popped = make<gpu::Sprite>(), withdrawn = make<gpu::Sprite>();
  bob->registerObject(withdrawn);
  bob->remove(withdrawn);
  bob->registerObject(first, false);
  bob->registerObject(popped);
  loop().advance(600);
  EXPECT_FALSE(bob->contains(popped));
  loop().advance(500);
  EXPECT_TRUE(bob->contains(popped));
  EXPECT_FALSE(bob->contains(withdrawn));

  bob->remove(popped);
  bob->remove(first);
  const double resting = first->y();
  loop().advance(400);
  EXPECT_LT(resting, -1);
  EXPECT_EQ(first->y(), resting);
  bob->registerObject(first, false);
  loop().advance(400);
  EXPECT_NEAR(first->y(), 0, 2);
}

TEST_F(FarmLandViewTest, TheDogShowsItsMoodUnlessItIsTellingItsFood) {
  for (const auto& [hours, frame] : {std::pair(0, 3), {3, 4}, {6, 2}, {7, 1}}) {
    EXPECT_EQ(DogClip::moodFrame(hours), frame);
  }
  enter();
  play("until moodBubble 31000");
  // Drawn at the screen's scale once, as the dog is, whatever the screen.
  find("dog").as<DogClip>()->showPhiz(1);
  const auto faces = FarmAssetsManager::getBatchTextures(TextureConsts::DOG_PHIZ_STATUS);
  EXPECT_NEAR(find("moodBubble")->getBounds(find("dog").get()).height, faces.at(0)->height(), 1);
  play("wait 3100\ntap dog\nuntil foodBubble");
  find("dog").as<DogClip>()->showPhiz(-1);
  EXPECT_FALSE(find("moodBubble"));
}

TEST_F(FarmLandViewTest, ASpeedUpChosenOnAClosingPanelHappensOnce) {
  enter();
  for (const bool reopened : {false, true}) {
    view().playSpeedStatusBubbleAt(7, land(7));
    play("wait 600");
    view().removeStatusInfo("speed", land(7));
    view().removeStatusInfo("speed", land(7));
    if (reopened) view().playSpeedStatusBubbleAt(8, land(8));
    play("until \"星钻秒熟作物么？\"\ntap btnCancel\nwait 1000\nabsent \"星钻秒熟作物么？\"");
    EXPECT_EQ(view().getStatusInfoVisible(), reopened);
    EXPECT_EQ(view().child("bubbles").visible(), !reopened);
  }
}

class DogLayoutTest : public testing::WithParamInterface<Point>, public GameTest {
 protected:
  DogLayoutTest() : GameTest({.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}
};

TEST_P(DogLayoutTest, TheFoodBubbleKeepsClearOfTheHudsLeftColumn) {
  play("include common/farm.journey\nuntil dog/SleepDogUI\ntap dog\nuntil foodBubble");
  const double column = app().moduleAs<IModuleUITools>(Consts::MODULE_UITOOLS)->leftColumnRight();
  ASSERT_GT(column, 0);
  EXPECT_GE(find("foodBubble")->getBounds(nullptr).x, column);
}

// Coming back from the mine the farm asks for the dog's food at once, and its bubble shows before the column is back.
TEST_P(DogLayoutTest, TheBubbleOfTheReturnMovesClearOfTheColumnWhenItComes) {
  play(R"(
    include common/farm.journey
    until mine_entrance
    tap mineEntrance
    until mineView 30000
    tap backBtn
    until foodBubble 30000
    until dailyGiftWaitingIcon
    wait 100
  )");
  const double column = app().moduleAs<IModuleUITools>(Consts::MODULE_UITOOLS)->leftColumnRight();
  ASSERT_GT(column, 0);
  EXPECT_GE(find("foodBubble")->getBounds(nullptr).x, column);
}

INSTANTIATE_TEST_SUITE_P(Screens, DogLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(2436, 1125)));

// The pond's tub and fish house, the hive and the dog stand beside the plots. Each takes the touches where it is drawn,
// and every plot keeps those on its own diamond, also where the tub's picture, with the room that its tipping swings
// through, lies over the first plot.
class PlotNeighboursTest : public testing::WithParamInterface<Point>, public GameTest {
 protected:
  PlotNeighboursTest() : GameTest({.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}

  // Eight seconds after the farm's last touch the bubbles take two to fade out.
  void leaveTheFarmAlone() {
    play("tap mainBackground\nwait 10500");
    ASSERT_EQ(bubbles().alpha(), 0);
  }
  static DisplayObject& bubbles() { return StageInstance::farmlandLayer->child("bubbles"); }
  // The same point as the journeys write it, on the 1280 × 720 screen.
  static std::string asOnTheWidePhone(Point point) {
    return std::to_string(point.x * 1280 / StageInstance::width) + "," +
           std::to_string(point.y * 720 / StageInstance::height);
  }
};

TEST_P(PlotNeighboursTest, EveryPlotTakesTheTapsOnItsDiamondAndTheTubThoseOnItself) {
  play("include common/farm.journey\nuntil \"0/6\"");
  auto& view = *StageInstance::farmlandLayer.as<FarmLandView>();
  leaveTheFarmAlone();
  const Point firstPlot = view.localToGlobal(view.child<SoilRender>("soils/plot0").center());
  EXPECT_TRUE(find("fishTank")->getBounds(nullptr).contains(firstPlot));
  for (int index = 0; index < Consts::LAND_NUM; ++index) {
    auto& soil = view.child<SoilRender>("soils/plot" + std::to_string(index));
    for (Point share : {Point(0, 0), Point(-0.4, 0), Point(0.4, 0), Point(0, -0.4), Point(0, 0.4)}) {
      const Point point = view.localToGlobal(soil.center() + Point(share.x * soil.width(), share.y * soil.height()));
      const DisplayObject* hit = stage().objectAt(point);
      if (hit && !hit->isWithin(StageInstance::mainSceneLayer.get())) continue;  // The HUD stands over the farm.
      EXPECT_TRUE(hit && hit->isWithin(&soil))
          << "plot " << index << " at " << point.x << "," << point.y << ": " << (hit ? hit->name() : "nothing");
    }
  }

  // A tap on the first plot's middle harvests its ripe crop; one on the tub opens the fry bag.
  play("tap " + asOnTheWidePhone(firstPlot) +
       "\nsent act=harvest place=0\nabsent \"小丑鱼\"\ntap fishTank\nuntil \"小丑鱼\"");
}

// Each bubble hangs over the plot behind its own. Faded out, it leaves a tap to what shows beneath, even though that
// tap fades it in again: the second plot's ripe crop under the fourth plot's 🌱 is harvested. Shown, the bubble takes
// the same tap for its own plot, whose seed bag opens.
TEST_P(PlotNeighboursTest, AFadedBubbleLeavesTheTapToThePlotBeneath) {
  play("include common/farm.journey\nuntil \"0/6\"");
  auto& view = *StageInstance::farmlandLayer.as<FarmLandView>();
  auto& soil = view.child<SoilRender>("soils/plot1");
  const Ref<DisplayObject> bubble = find("bubble3.plant");
  ASSERT_TRUE(bubble && find("bubble1.harvest"));
  // Of the bubble's points that lie on the second plot's diamond, the one nearest their middle.
  std::vector<Point> over;
  const Rect box = bubble->getBounds(nullptr);
  for (double y = box.y; y < box.bottom(); y += 2) {
    for (double x = box.x; x < box.right(); x += 2) {
      const Point point(x, y);
      if (stage().objectAt(point) == bubble.get() && soil.hitTest(soil.globalToLocal(point))) over.push_back(point);
    }
  }
  ASSERT_FALSE(over.empty());
  Point middle;
  for (const Point& point : over) middle = middle + point * (1.0 / over.size());
  const Point point = *std::ranges::min_element(
      over, {}, [&](const Point& each) { return std::hypot(each.x - middle.x, each.y - middle.y); });

  leaveTheFarmAlone();
  EXPECT_TRUE(stage().objectAt(point)->isWithin(&soil));
  play("tap " + asOnTheWidePhone(point) + "\nsent act=harvest place=1\nabsent bag\nwait 2500");
  EXPECT_EQ(bubbles().alpha(), 1) << "the tap brought the bubbles back";
  EXPECT_EQ(stage().objectAt(point), find("bubble3.plant").get());
  play("tap " + asOnTheWidePhone(point) + "\nuntil bag\nunsent act=harvest");
}

INSTANTIATE_TEST_SUITE_P(Screens, PlotNeighboursTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(1920, 1080)));

}  // namespace
}  // namespace tillora
