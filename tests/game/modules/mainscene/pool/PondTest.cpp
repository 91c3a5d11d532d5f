/*
 * Checks the fish pond at two levels: records and models fed with scripted answers, and the pond
 * of the running scene, driven by text commands such as tap, wait and until. An answer is set
 * before the step that sends its request, and the clock has to run afterwards for the reply to
 * come in. Fish are made by their age in seconds, which picks their stage of growth. The extra
 * models and the scene share one application, with its player and the capacity constant.
 */
#include <fmt/core.h>

#include "game/model/StartupData.h"
#include "game/modules/business/warehouse/bag/OperatePanel.h"
#include "game/modules/mainscene/pool/PoolModel.h"
#include "game/modules/mainscene/pool/view/FishClip.h"
#include "game/modules/mainscene/pool/view/FishTankRender.h"
#include "game/modules/mainscene/pool/view/PoolView.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "tests/game/modules/mainscene/farmland/FarmlandTest.h"

namespace tillora {
namespace {

class PondTest : public FarmlandTest {
 protected:
  // A fish of kind 1, whose stages end after 300, 600 and 900 seconds.
  std::string fish(int id, int age, const std::string& more = "") {
    // The age becomes a planting time, p, by taking it from the server's clock, so a negative age
    // lies in the future. The text in more goes in as it stands and has to bring its own leading
    // comma.
    return fmt::format(R"({{"i":{},"fid":1,"p":{}{}}})", id, toInt64(app().serverTime()) - age, more);
  }
  void answerIndex(const std::string& fishes) {
    answer("cgi_fish_index", R"({"open":1,"lv":12,"fish":[)" + fishes + "]}");
  }

  // A model beside the scene's own, with these fish.
  Ref<PoolModel> modelWith(const std::string& fishes) {
    auto model = make<PoolModel>(app());
    answerIndex(fishes);
    model->loadFishes();
    play("wait 100");
    return model;
  }

  // Loads the scene's pond again, with these fish.
  void showPondWith(const std::string& fishes) {
    answerIndex(fishes);
    // The scene loads its pond on this event, so sending the same startup data once more is enough
    // to fetch the new answer.
    app().dispatch(Consts::EVENT_GET_STARTUPDATA, app().startupData());
    play("wait 1000");
  }

  // It is put by the tub, where its whole panel fits on the screen.
  void showOneFry() {
    showPondWith(fish(1, 0));
    find("fish1")->setPosition(FishClip::BirthPos);
  }
};

TEST(FishClipTest, NamesItsArtAndTurnsToItsTarget) {
  EXPECT_EQ(FishClip::formatFishName('S', 7, 3, 0), "FS_07_2_0");
  EXPECT_EQ(FishClip::formatFishName('J', 123, 1, 2), "FJ_123_1_2");
  // A move along an axis lies between two diagonals, so each of the four is pinned. With y growing
  // downwards, the fish takes the diagonal that comes next anticlockwise: right gives up-right,
  // straight up gives up-left.
  EXPECT_EQ(FishClip::directionOf({1, 0}), FishClip::Direction::UpRight);
  EXPECT_EQ(FishClip::directionOf({0, -1}), FishClip::Direction::UpLeft);
  EXPECT_EQ(FishClip::directionOf({-1, 0}), FishClip::Direction::DownLeft);
  EXPECT_EQ(FishClip::directionOf({0, 1}), FishClip::Direction::DownRight);
}

TEST_F(PondTest, AFishGrowsByTheClock) {
  enter();
  // The end of a stage belongs to the next level: 300 gives level 1, while 899 is still level 2. A
  // planting time yet to come counts as level 0. An f of 2 goes with level 1.
  const std::pair<int, int> kLevelAtAge[] = {{-50, 0}, {298, 0}, {300, 1}, {899, 2}, {900, 3}};
  for (const auto& [age, level] : kLevelAtAge) {
    const auto record = make<PoolFish>(*parseJson(fish(1, age, R"(,"f":2)")));
    EXPECT_EQ(record->level(), level) << age;
    EXPECT_EQ(record->fertilize, level == 1) << age;
    EXPECT_EQ(record->nextStepTime, level == 3 ? kInfinity : record->plantTime + 300 * (level + 1)) << age;
  }
  // The time left in a stage counts from half a minute before the fish was put in.
  const std::array<double, 3> kTimeLeftAtAge[] = {{0, 270, 300}, {400, 170, 300}, {880, 0, 0}};
  // At 400 the running stage ends at 600, so 600 - 400 - 30 = 170 are left of its 300. At 880 the
  // sum is 900 - 880 - 30 = -10, and both numbers read 0.
  for (const auto& [age, left, total] : kTimeLeftAtAge) {
    const FishConfig::LevelTime time = make<PoolFish>(*parseJson(fish(1, toInt(age))))->leftTime();
    EXPECT_EQ(time.left, left) << age;
    EXPECT_EQ(time.total, total) << age;
  }
  const auto ripe = make<PoolFish>(*parseJson(fish(1, 900, R"(,"o":5,"l":5)")));
  // A status without a yield, o, leaves the yield of 5 and its minimum of 3; a yield of 1 brings
  // the minimum to 0. Both fit six tenths, rounded down.
  ripe->refreshStatus(*parseJson(R"({"code":0})"));
  EXPECT_EQ(ripe->min(), 3);
  ripe->refreshStatus(*parseJson(R"({"ecode":0,"o":1})"));
  EXPECT_EQ(ripe->min(), 0);
}

TEST_F(PondTest, HasRoomWhileTheFishTakeLessThanItsCapacity) {
  enter();
  const auto model = modelWith(fish(1, 0) + "," + fish(2, 0));
  const int used = model->usedPoolSpace();
  ASSERT_GT(used, 0);
  // The capacity is shared by the whole program, so the old value is kept and put back at the end.
  // The fatal check comes before the change, so stopping there leaves the constant as it was.
  const int capacity = std::exchange(Consts::FISH_MAX_SIZE, used + 1);
  EXPECT_TRUE(model->checkSize());
  Consts::FISH_MAX_SIZE = used;
  EXPECT_FALSE(model->checkSize());
  Consts::FISH_MAX_SIZE = capacity;
}

TEST_F(PondTest, IsOpenedOnceOnTheFirstVisit) {
  enter();
  EXPECT_EQ(requests("cgi_fish_index").size(), 2u);
  EXPECT_EQ(requests("cgi_fish_register").size(), 1u);
  EXPECT_EQ(app().hostPlayer()->poolStar, 2);

  answer("cgi_fish_index", R"({"open":0,"lv":20,"maxSize":"0"})");
  app().dispatch(Consts::EVENT_GET_STARTUPDATA, app().startupData());
  play("wait 1000");
  EXPECT_EQ(requests("cgi_fish_register").size(), 1u);
  EXPECT_EQ(Consts::FISH_MAX_SIZE, 8);
}

TEST_F(PondTest, ShowsOnlyTheLatestLoadAndOnlyKnownKinds) {
  enter();
  const auto model = make<PoolModel>(app());
  int lists = 0;
  model->addEventListener(PoolModel::EVENT_FISH_CHANGED, model.get(), [&] { ++lists; });
  // Both loads go out before the clock runs, so the first is already out of date when its reply
  // arrives and must not announce a list.
  for (int i = 0; i < 2; ++i) {
    answerIndex(fish(1, 0) + R"(,{"i":2,"fid":999})");
    model->loadFishes();
  }
  play("wait 100");
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(model->getAllFishes().size(), 1u);
}

TEST_F(PondTest, AnErrorAnswerIsARefusal) {
  constexpr char kError[] = R"({"ecode":-10000})";
  enter();
  play("tap fishTank\nuntil \"小丑鱼\"");
  int errors = 0;
  app().addEventListener(Consts::EVENT_OPREATE_ERROR, &app(), [&] { ++errors; });
  answer("cgi_fish_plant", kError);
  play("tap \"小丑鱼\"\nwait 1000\nuntil \"0/6\"");
  EXPECT_EQ(errors, 1);

  answer("cgi_fish_index", kError);
  make<PoolModel>(app())->loadFishes();
  play("wait 100");
  EXPECT_EQ(app().hostPlayer()->poolLevel, 1);

  app().closeBag();
  visit(kNeighbour);
  answer("cgi_fish_steal", kError);
  play("tap fish1/BubbleHand\nwait 1000\nuntil fish1/BubbleHand 100\nabsent spinner");
}

// On a neighbour's farm a fish's bubble hangs over the fish behind it.
class FishBubblesTest : public PondTest {
 protected:
  void onTheNeighboursPond() {
    enter();
    app().closeBag();
    visit(kNeighbour);
    play("until fish1/BubbleHand\nuntil fish2/BubbleHand");
  }
  // The second fish just below the first and in front of it, and a point of its bubble over the first one.
  std::optional<Point> placeAndAim() {
    find("poolLayer").as<PoolView>()->setBubbleAt(2, "harvest");
    const Ref<Container> first = find("fish1").as<Container>(), second = find("fish2").as<Container>();
    first->setPosition(FishClip::swimArea1.center());
    second->setPosition(FishClip::swimArea1.center() + Point(0, 60 * Consts::GLINT_SCREEN_SCALE));
    DisplayObject& hitArea = first->child("hitArea");
    const Rect bubble = secondBubble().getBounds(nullptr);
    // The bubble's rectangle is searched in steps of 2 for a point that hits the first fish and
    // lies outside the second one's own hit area. A tap there reaches the second fish through its
    // bubble or not at all. Without such a point the result is empty, which callers check before
    // using it.
    for (double y = bubble.y; y < bubble.bottom(); y += 2) {
      for (double x = bubble.x; x < bubble.right(); x += 2) {
        const Point point(x, y);
        if (hitArea.hitTest(hitArea.globalToLocal(point)) &&
            !second->child("hitArea").getBounds(nullptr).contains(point))
          return std::optional(point);
      }
    }
    return std::optional<Point>();
  }
  DisplayObject& secondBubble() {
    auto& second = *find("fish2").as<Container>();
    return *second.getChildAt(second.numChildren() - 1);  // On top.
  }
};

// Faded out with the farm's bubbles, a bubble leaves a tap there to the fish that shows; shown, it takes the tap for
// its own fish.
TEST_F(FishBubblesTest, AFadedBubbleLeavesTheTapToTheFishBeneath) {
  onTheNeighboursPond();
  play("tap mainBackground\nwait 10500");
  std::optional<Point> point = placeAndAim();
  ASSERT_TRUE(point);
  EXPECT_TRUE(stage().objectAt(*point)->isWithin(find("fish1").get()));
  stage().tap(*point);
  play("sent cgi_fish_steal index=1\nwait 2500");

  // The fish may have moved since, so they are placed and the point is sought anew. Both are set
  // up as before; what has changed is that the bubble shows again after the tap and the wait.
  point = placeAndAim();
  ASSERT_TRUE(point);
  EXPECT_TRUE(stage().objectAt(*point)->isWithin(find("fish2").get()));
  stage().tap(*point);
  play("sent cgi_fish_steal index=2");
}

// In the last moments of its fade a bubble is too faint to be seen, and already leaves the tap to the fish beneath.
TEST_F(FishBubblesTest, ABubbleAtTheEndOfItsFadeLeavesTheTapToTheFishBeneath) {
  onTheNeighboursPond();
  play("tap mainBackground\nwait 9900");
  const std::optional<Point> point = placeAndAim();
  ASSERT_TRUE(point);
  // These two checks hold the test to the moment it is about: the fade has not ended, yet the
  // bubble is at or below the faintest visible alpha. If the timing shifted, the test would stop
  // here.
  ASSERT_GT(secondBubble().alpha(), 0);
  ASSERT_LE(secondBubble().alpha(), kFaintest);
  EXPECT_FALSE(find("fish2/BubbleHand"));
  EXPECT_TRUE(stage().objectAt(*point)->isWithin(find("fish1").get()));
  stage().tap(*point);
  play("sent cgi_fish_steal index=1");
}

TEST_F(PondTest, ALateHarvestCountsButLeavesTheNextPondAlone) {
  enter();
  const auto model = modelWith(fish(1, 900, R"(,"o":10,"l":10)"));
  PoolModel::Harvest harvest;
  model->addEventListener(PoolModel::EVENT_DID_HARVEST, model.get(),
                          [&](Event& event) { harvest = *event.data.unbox<PoolModel::Harvest>(); });
  answer("cgi_fish_harvest", R"({"code":1,"i":1,"o":10,"exp":17})");
  model->harvestOne(1);
  // While the harvest is out, the pond is loaded anew, a fry takes the same id 1 and the model is
  // disposed, all before the clock runs. The late reply must still report its 10 fish, but with -1
  // for the id, since 1 now belongs to the fry.
  answer("cgi_fish_index", R"({"open":0})");
  model->loadFishes();
  model->growByData(*parseJson(fish(1, 0)));
  model->dispose();
  play("wait 100");
  EXPECT_EQ(harvest.count, 10);
  EXPECT_EQ(harvest.fishID, -1);
  EXPECT_TRUE(model->findFishByID(1));
}

TEST_F(PondTest, AShakeTakesWhatCanBeTaken) {
  enter();
  const std::string ripe = R"(,"o":10,"l":10)";
  EXPECT_EQ(modelWith(fish(1, 0))->harvestAll(), PoolModel::kNothingMature);
  const auto own = modelWith(fish(1, 900, ripe) + "," + fish(2, 0) + "," + fish(3, 900, ripe));
  EXPECT_EQ(own->stealAll(), PoolModel::kNotNow);
  play("answer cgi_fish_harvest drop");
  EXPECT_EQ(own->harvestAll(), PoolModel::kSent);
  EXPECT_EQ(own->harvestAll(), PoolModel::kNotNow);
  play("sent cgi_fish_harvest index=1,3 flag=2\nuntil \"网络通讯异常,请重试!\"");
  // The entries follow the order of the ids sent, 1 and 3. Fish 1 is refused and stays with the
  // fry, fish 3 goes, and so the space used comes to 2.
  answer("cgi_fish_harvest", R"([{"code":0},{"code":1,"i":3,"o":10}])");
  EXPECT_EQ(own->harvestAll(), PoolModel::kSent);
  play(R"(until "收获鱼苗失败 !")");
  EXPECT_EQ(own->usedPoolSpace(), 2);

  visit(kNeighbour);
  // None of the three can be stolen from. The first two have the same entry in s, once as a number
  // and once as text, and both forms count; the third is down to 6 of 10, which is its minimum.
  const auto robbed = modelWith(fish(1, 900, ripe + R"(,"s":[510001])") + "," +
                                fish(2, 900, ripe + R"(,"s":["510001"])") + "," + fish(3, 900, R"(,"o":10,"l":6)"));
  EXPECT_EQ(robbed->stealAll(), PoolModel::kNothingToSpare);
  const auto fresh = modelWith(fish(1, 900, ripe));
  // An entry without a status is passed over. The one with a status sets what is left to 9
  // although it took nothing, and 9 is still enough to steal from.
  answer("cgi_fish_steal", R"([{"harvest":2},{"harvest":0,"status":{"i":1,"l":9,"o":10}}])");
  EXPECT_EQ(fresh->stealAll(), PoolModel::kSent);
  play("wait 100");
  EXPECT_EQ(fresh->findFishByID(1)->left, 9);
  EXPECT_TRUE(fresh->canHarvestOrSteal());
}

TEST_F(PondTest, AFishThatMaturesGetsItsYieldAndItsBubble) {
  enter();
  // Ten seconds short of its last stage, at 900, the fish ripens while the test waits. The long
  // wait at the end shows that its yield is not asked for twice.
  showPondWith(fish(1, 890));
  answer("cgi_fish_output", R"({"i":1,"l":10,"o":10})");
  play("absent fish1/BubbleHand\nuntil fish1/BubbleHand\nwait 11000");
  EXPECT_EQ(requests("cgi_fish_output").size(), 1u);
}

TEST_F(PondTest, ARefusedFeedingOrSpeedUpChangesNothing) {
  enter();
  showOneFry();
  play("tap fish1\ntap feed\nanswer cgi_fish_fertilize stall\ntap \"普通鱼食\"\nuntil fish1/spinner");
  play("until \"网络通讯异常,请重试!\"\nabsent fish1/spinner");
  answer("cgi_fish_fertilize", R"({"code":0,"direction":"不饿"})");
  play("tap \"普通鱼食\"\nuntil \"不饿\"\nabsent fish1/spinner");

  const auto model = modelWith(fish(1, 0));
  const double diamonds = app().hostPlayerCash();
  // One refusal carries a p beside its error and the other has no result code at all; a p alone
  // must not count as success.
  for (const char* refusal : {R"({"ecode":-1,"p":1})", R"({"p":1})"}) {
    answer("cgi_farm_ios_mature", refusal);
    model->operate_speedMatrue(1, 5);
    play("wait 100");
  }
  EXPECT_EQ(app().hostPlayerCash(), diamonds);
  EXPECT_FALSE(model->findFishByID(1)->canHarvest());
}

TEST_F(PondTest, FryBoughtOnAVisitStayOutOfTheFriendsPond) {
  enter();
  visit(kNeighbour);
  const auto model = modelWith(fish(1, 0));
  // On the player's own farm the same call adds the fish, so here it is the visit that keeps fish
  // 2 out.
  model->growByData(*parseJson(fish(2, 0)));
  EXPECT_FALSE(model->findFishByID(2));
}

TEST_F(PondTest, FishStandStillWhileOneIsSelected) {
  enter();
  showOneFry();
  app().setHostPlayerCash(0);
  play("tap fish1\nuntil speedUp");
  const Point place = find("fish1")->position();
  play("tap speedUp\nwait 3000\nunsent cgi_farm_ios_mature");
  EXPECT_EQ(find("fish1")->position(), place);
  play("tap 5,5\nwait 3000");
  EXPECT_NE(find("fish1")->position(), place);
}

// Only whole star diamonds pay: a price one above them opens the shortfall, showing 1, and one at them asks first.
TEST_F(PondTest, ASpeedUpCountsWholeStarDiamonds) {
  enter();
  showOneFry();
  play("tap fish1\nuntil speedUp");
  const double price = find("operatePanel").as<OperatePanel>()->cashValue();
  // With a price of 10, for example, 9.5 counts as 9 and falls short by 1, while 10.5 counts as 10
  // and is enough.
  for (const double cash : {price - 0.5, price + 0.5}) {
    app().setHostPlayerCash(cash);
    play("tap fish1\nuntil speedUp\ntap speedUp");
    if (cash < price) {
      play("until CashTipDialog/=1\ntap 5,5\nabsent CashTipDialog");
    } else {
      play("until \"星钻秒熟鱼苗么？\"\ntap btnCancel\nabsent btnCancel\nunsent cgi_farm_ios_mature");
    }
  }
}

TEST_F(PondTest, DrawsTheBarTheTubAndTheOrderOfFish) {
  enter();
  showPondWith(fish(1, 0) + "," + fish(2, 900, R"(,"o":10,"l":10)") + "," + fish(3, 0));
  const auto view = find("poolLayer").as<PoolView>();
  for (int id = 1; id <= 3; ++id) find("fish" + toText(id))->setY(FishClip::swimArea1.y + 30 * id);
  view->setPoolSizeBar(true, 6);
  play("wait 100\nabsent poolSizeBarUI");
  std::vector<std::string> order;
  // Children run from back to front. The ripe fish2 is last although its y lies between those of
  // the fry, and of the two fry the one with the larger y comes first, so neither id nor height
  // alone gives the order.
  for (const auto& clip : find("fish1")->parent()->children()) order.push_back(clip->name());
  EXPECT_THAT(order, testing::ElementsAre("fish3", "fish1", "fish2"));
  view->setPoolSizeBar(true, 7);
  play(R"(until "7/6")");

  const auto tank = find("fishTank").as<FishTankRender>();
  tank->playTank();
  tank->playTank();
  play("wait 1200");
  EXPECT_FALSE(tank->child("FishJump").visible());
  play("until FishJump 1000");
}

}  // namespace
}  // namespace tillora
