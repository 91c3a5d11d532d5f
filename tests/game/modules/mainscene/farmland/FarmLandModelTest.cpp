/*
 * Tests the farm's model without its view. An operation either refuses at once with an event or
 * marks the plot busy and sends a request, whose answer then changes the plot, the host's balances
 * and the stock. Each test prepares plots or scripted answers, calls operations and reads the
 * events noted by the fixture. Nothing is answered until the loop runs, which heard and play see
 * to; calls made before that are still waiting together.
 */
#include "game/modules/mainscene/farmland/FarmLandModel.h"

#include "game/app/FarmVars.h"
#include "game/model/LoginData.h"
#include "game/model/StartupData.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "tests/game/modules/mainscene/farmland/FarmlandTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Model = FarmLandModel;

// A model of its own beside the game's, fed with the same home data, whose events are noted.
class FarmLandModelTest : public FarmlandTest {
 protected:
  void SetUp() override {
    enter();
    model_ = make<Model>(app());
    for (EventType type : {Model::EVENT_OPERATE_FAILED, Model::EVNET_OP_NET_ERROR, Model::EVENT_DID_HARVEST,
                           Model::EVENT_DOG_BITED, Model::EVENT_RED_EVENT_2, Model::EVENT_FORBID_STEALING_BY_CONFIG,
                           Model::EVENT_MAX_PLATNT_EXP, Model::EVENT_MAX_HELP_EXP, Model::EVENT_LAND_CHANGED}) {
      model_->addEventListener(type, model_.get(), [this](Event& event) { heard_[event.type].push_back(event.data); });
    }
    showFarm();
  }

  void showFarm() {
    model_->setUserFarmData(app().startupData());
    play("wait 50");
    // Loading the farm raises events of its own, which must not count towards the test.
    heard_.clear();
  }

  // That field of each such event since the last look, after the answers have come.
  std::vector<std::string> heard(EventType type, std::string_view key = "msg") {
    play("wait 50");
    std::vector<std::string> texts;
    // Takes the noted events away, so the next look reports nothing twice. An empty key stands for
    // the event's data as a whole.
    for (const Value& data : std::exchange(heard_[std::string(type)], {})) {
      texts.push_back((key.empty() ? data : data[key]).textOr());
    }
    return texts;
  }

  std::string lastField(std::string_view path, const std::string& name) {
    return requests(path).back().request.form[name];
  }
  FarmLand& plot(int index) { return *model_->getLandDataAt(index); }

  Ref<Model> model_;
  std::map<std::string, std::vector<Value>> heard_;
};

TEST_F(FarmLandModelTest, ThePlotQueriesAndADirectUpdateReadTheFarmAsItIs) {
  EXPECT_TRUE(model_->hasLandToScarify());  // Plot 5 is withered.
  EXPECT_TRUE(model_->hasLandToWater());    // Plot 14 is dry.
  EXPECT_FALSE(model_->hasBlackLand());

  model_->updateLandData(3, 7, 5, 2, LandTypeEnum::BLACK);
  EXPECT_EQ(plot(3).output, 7);
  EXPECT_EQ(plot(3).left, 5);
  EXPECT_EQ(plot(3).min, 2);
  EXPECT_TRUE(model_->hasBlackLand());
  EXPECT_THAT(heard(Model::EVENT_LAND_CHANGED, "index"), ElementsAre("3"));

  const size_t queries = requests("act=getOutput").size();
  model_->updateLandData(4, 0, 0, 0, LandTypeEnum::BLACK);  // Black land that yields nothing is asked again.
  model_->updateLandData(99, 1, 1, 1, LandTypeEnum::NORMAL);
  play("wait 50");
  // The index 99 lies outside the farm and is ignored, so the one new query belongs to plot 4. Its
  // answer brings back the land the service knows, which is not black.
  EXPECT_EQ(requests("act=getOutput").size(), queries + 1);
  EXPECT_EQ(lastField("act=getOutput", "place"), "4");
  EXPECT_NE(plot(4).bitmap, LandTypeEnum::BLACK);

  for (const auto& land : model_->getAllLandsData()) land->humidity = 1;
  EXPECT_FALSE(model_->hasLandToWater());
  visit(kNeighbour);
  EXPECT_FALSE(model_->hasLandToScarify());  // Not on a friend's farm.
}

// Every refusal is decided from the plot's own state. The count of requests at the end proves that
// none of these calls reached the service.
TEST_F(FarmLandModelTest, WhatCannotBeDoneIsRefusedWithoutARequest) {
  plot(7).fertilize = true;
  plot(12).weed = 3;
  const size_t before = requests("/cgi-bin/cgi_farm_").size();
  const std::pair<Callback<>, const char*> refusals[] = {
      {[&] { model_->operate_plant(0, 1); }, "该土地已经播种过了哦！"},
      {[&] { model_->operate_fertilize(5, 1); }, "我已经枯萎了,不用再施肥啦。"},
      {[&] { model_->operate_fertilize(7, 29); }, "谢谢主人,我已经很饱了"},
      {[&] { model_->operate_water(7); }, "这块地不需要浇水啦！"},
      {[&] { model_->operate_harvest(7); }, "这块地没东西可收获！"},
      {[&] { model_->operate_clearWeed(7); }, "这块地不需要除草啦！"},
      {[&] { model_->operate_clearBug(7); }, "这块地不需要除虫啦！"},
      {[&] { model_->operate_addWeed(12); }, "这块地无法种草啦！"},
      {[&] { model_->operate_addWeed(0); }, "作物这个阶段不会长草！"},
      {[&] { model_->operate_addBug(7); }, "作物这个阶段不会生虫！"},
  };
  for (const auto& [operation, text] : refusals) {
    operation();
    EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre(text));
  }
  model_->operate_fertilize(0, 1);
  EXPECT_THAT(heard(Model::EVNET_OP_NET_ERROR), ElementsAre("谢谢主人,我已经可以收获了"));
  // Uses up the host's mischief for the day, which refuses the weed and also empties the list of
  // plots open to it.
  app().hostPlayer()->canbad = 0;
  model_->operate_addWeed(7);
  EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre("每天最多使坏50次哦。"));
  EXPECT_THAT(model_->getCanAddWeedIndexes(), IsEmpty());
  EXPECT_EQ(requests("/cgi-bin/cgi_farm_").size(), before);

  // Plot 7 is already fertilized, which barred item 29 above but does not bar item 30. The second
  // call finds the plot busy with the first and sends nothing.
  model_->operate_fertilize(7, 30);
  model_->operate_fertilize(7, 30);
  play("wait 50");
  EXPECT_EQ(requests("act=fertilize").size(), 1u) << "organic goes through, but not on a busy plot";
}

// The thief record is keyed by the host's id: a 0 tells of the dog and a 1 of an earlier theft,
// and both bar another go. Plot 2 is down to the minimum left to its owner, and plot 3 has nothing
// to take.
TEST_F(FarmLandModelTest, ThievesGetOneGoAndLeaveTheFloor) {
  visit(kNeighbour);
  showFarm();
  plot(0).thief = Value::map({{app().hostPlayer()->uId, 0}});
  plot(1).thief = Value::map({{app().hostPlayer()->uId, 1}});
  plot(2).left = plot(2).min;
  for (int index : {0, 1, 2, 3}) model_->operate_harvest(index);
  EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre("狗盯上了您，别做坏事了。", "做人不能贪得无厌！",
                                                              "行行好吧，我所剩无几了！", "这块地没东西可偷！"));
  model_->operate_scarify(3);
  play("unsent act=scarify\nunsent act=scrounge");
}

TEST_F(FarmLandModelTest, TheLastStealClearsTheFriendsRipeFlag) {
  visit(kNeighbour);
  showFarm();
  for (int index = 0; model_->getLandDataAt(index); ++index) {
    if (!plot(index).isRipe()) continue;
    // Checked before every theft, so the flag has to survive until the last ripe plot is robbed.
    // The loop ends where getLandDataAt returns null.
    EXPECT_EQ(player(kNeighbour)->status[PlayerData::STATUS_HARVEST], 1);
    model_->operate_harvest(index);
    play("wait 50");
  }
  EXPECT_EQ(player(kNeighbour)->status[PlayerData::STATUS_HARVEST], 0);
}

// 510001 modulo 100 is 1, which lies in "0 - 1" despite the spaces but not in "2-9". A modulus of
// 0 must not divide; there the host falls under "0-0". A useflag of 50 bars the harvest by itself
// and shows the other tip. The row that lets the harvest through comes last, because its request
// would spoil the count of the others.
TEST_F(FarmLandModelTest, TheLaunchVariablesCanBarHarvesting) {
  // The host's user id is 510001.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"useflag":50})", "flag"},
      {R"({"useflag":150,"steal":"7-9, 0 - 1","steal_mod":100})", "me"},
      {R"({"useflag":150,"steal":"0-0","steal_mod":0})", "me"},
      {R"({"useflag":150,"steal":"2-9","steal_mod":100})", nullptr}};
  for (const auto& [json, reason] : cases) {
    app().appData().emberVars = parseJson(json)->set("steal_tips", "me").set("steal_tips_2", "flag");
    model_->operate_harvest(0);
    const auto reasons = heard(Model::EVENT_FORBID_STEALING_BY_CONFIG, "");
    EXPECT_EQ(reasons, reason ? std::vector<std::string>{reason} : std::vector<std::string>()) << json;
    EXPECT_EQ(requests("act=harvest").size(), reason ? 0u : 1u);
  }
}

// The money in the answer would show if such an answer were taken for a success. The plots must
// also be free again, or they would refuse all further work.
TEST_F(FarmLandModelTest, AnEcodeWithoutACodeIsARefusal) {
  const double gold = app().hostPlayerMoney();
  for (const char* act : {"act=fertilize", "act=water", "act=clearWeed"}) {
    answer(act, R"({"ecode":-10000,"errorContent":"忙","money":5})");
  }
  model_->operate_fertilize(7, 1);
  model_->operate_water(14);
  model_->operate_clearWeed(12);
  EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre("忙", "忙"));
  EXPECT_THAT(heard(Model::EVENT_DID_HARVEST), IsEmpty());
  EXPECT_EQ(app().hostPlayerMoney(), gold);
  EXPECT_FALSE(model_->isBusy(7) || model_->isBusy(14) || model_->isBusy(12));
}

// The model follows the service's text. "Already hoed" empties plot 7 here although the service
// still has its crop, so the planting that follows is refused and brings crop 12 back. Plot 8 is
// made to look ripe, and the failed harvest returns it to step 2.
TEST_F(FarmLandModelTest, RefusalsThatKnowBetterCorrectThePlot) {
  answer("act=scarify", R"({"code":0,"direction":"已经锄过这块地了哟！"})");
  model_->operate_scarify(7);
  EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre("已经锄过这块地了哟！"));
  ASSERT_TRUE(plot(7).isEmpty());

  // The service still has the crop.
  model_->operate_plant(7, 1);
  EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre("该土地已经播种过了哦！"));
  EXPECT_EQ(plot(7).cId, 12);

  plot(8).step = FarmLand::STEP_RIPE;
  model_->operate_harvest(8);
  play(R"(until "这块地没东西可收获！")");
  EXPECT_EQ(plot(8).step, 2);
}

// An exp of 0 in a successful answer means that the limit is reached; two such answers give one
// message.
TEST_F(FarmLandModelTest, TheExperienceLimitForPlantingIsToldOnce) {
  for (int index : {3, 4}) {
    answer("act=planting", R"({"code":1,"cId":1,"exp":0})");
    model_->operate_plant(index, 1);
  }
  EXPECT_EQ(heard(Model::EVENT_MAX_PLATNT_EXP).size(), 1u);
  // The search does not just run forward: asked about 20, it returns a lower index.
  EXPECT_EQ(model_->getNextCanPlantLand(20), 17);
}

// Calls made before the loop runs are joined into one request, with the places in the order of the
// calls. When it fails, each plot gets its own error.
TEST_F(FarmLandModelTest, PlotsQueuedTogetherShareARequestAndItsFailure) {
  play("answer act=clearWeed drop");
  model_->operate_clearWeed(15);
  model_->operate_clearWeed(12);
  EXPECT_THAT(heard(Model::EVNET_OP_NET_ERROR, "index"), ElementsAre("15", "12"));
  EXPECT_EQ(lastField("act=clearWeed", "place"), "15,12");
  play(R"(until "网络通讯异常,请稍候再试!")");

  // The entry for plot 99 is skipped. The exp of 0 for plot 15 announces the limit; plot 12's
  // entry has no exp, and that plot keeps its weed.
  answer("act=clearWeed",
         R"([{"farmlandIndex":15,"code":1,"weed":0,"exp":0},{"farmlandIndex":99,"code":0,"poptype":3},)"
         R"({"farmlandIndex":12,"code":1,"weed":0}])");
  model_->operate_clearWeed(15);
  model_->operate_clearWeed(12);
  EXPECT_EQ(heard(Model::EVENT_MAX_HELP_EXP).size(), 1u);
  EXPECT_EQ(std::pair(plot(15).weed, plot(12).weed), std::pair(0, 1));
  EXPECT_EQ(toJson(plot(15).action.values().at(0)), "[6]");
}

// A code of 2 counts as success here, so plot 15 changes and plot 12 alone is refused.
TEST_F(FarmLandModelTest, InABatchOnlyACodeOfZeroRefusesAPlot) {
  answer("act=clearWeed",
         R"([{"farmlandIndex":15,"code":2,"weed":0,"exp":1},{"farmlandIndex":12,"code":0,"direction":"不行"}])");
  model_->operate_clearWeed(15);
  model_->operate_clearWeed(12);
  EXPECT_THAT(heard(Model::EVENT_OPERATE_FAILED), ElementsAre("不行"));
  EXPECT_THAT(heard(Model::EVENT_LAND_CHANGED, "index"), ElementsAre("15"));
  EXPECT_EQ(plot(15).weed, 0);
  EXPECT_EQ(toJson(plot(15).action.values().at(0)), "[6]");
}

// The first answer only corrects the clock, after which the harvest is sent again and meets the
// second answer. The bites are summed into one event, -10 and the text "-20" making -30, and the
// unknown plot 77 is passed over.
TEST_F(FarmLandModelTest, AHarvestAllResynchronisesTheClockAndSumsUpTheBites) {
  answer("act=harvest", R"({"errorType":"ErrFarmTime","svrTime":1781525000})");
  answer("act=harvest",
         R"([{"farmlandIndex":0,"code":1,"harvest":1,"poptype":3,"money":-10},)"
         R"({"farmlandIndex":1,"code":1,"harvest":1,"fkey":"k"},{"farmlandIndex":77,"code":1,"harvest":1},)"
         R"({"farmlandIndex":2,"code":1,"harvest":1,"poptype":3,"money":"-20"}])");
  model_->operate_harvestAll();
  EXPECT_THAT(heard(Model::EVENT_DOG_BITED, "money"), ElementsAre("-30"));
  EXPECT_THAT(heard(Model::EVENT_DID_HARVEST, "idx"), ElementsAre("2", "1", "0"));
  EXPECT_NEAR(app().serverTime(), 1781525000, 1);
  EXPECT_EQ(lastField("act=harvest", "place"), "0,1,2,16");

  // The key that came with plot 1's harvest goes out with the next request.
  model_->operate_water(14);
  play("sent act=water fkey=k");
}

// Both homes are collected first, so that the model can be switched to the friend's while five
// requests of the host's are still open.
TEST_F(FarmLandModelTest, ALateAnswerCreditsTheHostButLeavesTheNextFarmAlone) {
  const auto ownHome = app().startupData();
  visit(kNeighbour);
  const auto friendsHome = app().startupData();
  app().setCurrentPlayer(app().hostPlayer());
  model_->setUserFarmData(ownHome);
  const double exp = app().hostPlayerExp();

  answer("act=harvest",
         R"({"farmlandIndex":0,"code":1,"harvest":5,"exp":9,"fkey":"k","status":{"cId":6,"cropStatus":7}})");
  answer("cgi_farm_reclaim?", R"({"code":1,"place":99})");
  model_->operate_harvest(0);
  model_->operate_scarify(5);
  model_->operate_plant(3, 1);
  model_->reclaimNewLand();
  model_->reloadAllLands();
  app().setCurrentPlayer(player(kNeighbour));
  model_->setUserFarmData(friendsHome);
  const auto before = model_->getAllLandsData();
  heard_.clear();

  // The answers arrive during this look, when the friend's farm is already in place.
  EXPECT_THAT(heard(Model::EVENT_LAND_CHANGED), IsEmpty());
  EXPECT_EQ(model_->getAllLandsData(), before);
  EXPECT_TRUE(plot(0).isRipe());
  EXPECT_FALSE(plot(5).isEmpty());
  // The harvest's 9 and the 3 and 2 of the other operations are still the host's, whichever farm
  // is shown.
  EXPECT_EQ(app().hostPlayerExp(), exp + 9 + 3 + 2);
  model_->operate_harvest(0);
  play("sent act=scrounge");
  // The key in the late answer belongs to the farm that was left and must not be used on this one.
  EXPECT_EQ(lastField("act=scrounge", "fkey"), "");
}

// A harvest with "plus" raises its own event in place of the usual one, but the 8 fruits are added
// to the stock all the same.
TEST_F(FarmLandModelTest, ABonusHarvestStillReachesTheWarehouse) {
  loadStock();
  const auto tomatoes = stock().getItemById(6, Consts::WAREHUSE_CROP_PRODUCT);
  const int before = tomatoes->amount;
  answer("act=harvest", R"({"farmlandIndex":0,"code":1,"harvest":8,"plus":"x","money":50,"status":{"cId":6}})");
  model_->operate_harvest(0);
  EXPECT_THAT(heard(Model::EVENT_RED_EVENT_2, "tipType"), ElementsAre("RedEventTipB"));
  EXPECT_THAT(heard(Model::EVENT_DID_HARVEST), IsEmpty());
  EXPECT_EQ(tomatoes->amount, before + 8);
}

// The script confirms that both requests went out. Their answers then find another login, so no
// experience is credited and the callback is not called.
TEST_F(FarmLandModelTest, AnAnswerToAnEarlierLoginIsNobodysBusiness) {
  const double exp = app().hostPlayerExp();
  bool heardOfFood = false;
  model_->operate_harvest(0);
  model_->sendDogFood(1, [&](const Value&) { heardOfFood = true; });
  app().setLoginInfo(make<LoginData>());
  play("sent act=harvest\nsent ios_mature type=3");
  EXPECT_EQ(app().hostPlayerExp(), exp);
  EXPECT_FALSE(heardOfFood);
}

}  // namespace
}  // namespace tillora
