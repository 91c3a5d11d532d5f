/*
 * Plays the sea server by hand and checks which commands SeaModel sends and how the replies change
 * its state. The fixture connects a model to a peer worked from the same thread and answers the
 * opening command 1. A test then calls a model method, takes the package off the link with sent()
 * or next(), and answers it with reply(). That order matters, because a request made while another
 * command is in flight is dropped. Expected numbers come from the small config in kConfig, from
 * the record built by index(), and from the balance of 100 that SetUp gives the player.
 */
#include "game/modules/mainscene/sea/SeaModel.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/configs/SeaConfig.h"
#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "game/gateway/rivet/quill/DataHelp.h"
#include "game/gateway/vosk/relayd/RlySocket.h"
#include "game/mobile/Cookies.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/device/Settings.h"
#include "tests/game/gateway/Peer.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using namespace Farm_DataIFC;
using Relayd_WebDef::TWebPkg1;
using testing::ElementsAre;

// Two guns and two gems are enough for every rule. Gun 1 is the cheap one; gun 2 has a kind-4 property and a skill.
constexpr char kConfig[] = R"({
  "seaLevel": [{"level": 1, "exp": 100, "showFish": [{"fishID": 1}, {"fishID": 2}]},
               {"level": 2, "exp": 200, "showFish": [{"fishID": 3}]}],
  "seaGun": [
    {"id": 1, "maxLevel": 5, "seaLevel": 1, "preGunMaxLevel": 0, "buyBeike": "0", "baseAttack": 100, "baseSpeed": 500,
     "bulletSpeed": 10, "baseBig": 50, "baseKill": 10, "baseSkill": [{"attrId": 6, "attrNum": 25}],
     "canLevelUpAttr": [{"type": 5, "length": 50}, {"type": 3, "length": 20}]},
    {"id": 2, "maxLevel": 9, "seaLevel": 2, "preGunMaxLevel": 5, "buyBeike": "300", "baseAttack": 200,
     "baseSpeed": 400, "bulletSpeed": 12, "baseBig": 0, "baseKill": 0, "canLevelUpAttr": [{"type": 4, "length": 20}]}],
  "seaGem": [{"id": 6, "type": 3, "levelup": [{"value": 10, "shell": 5, "star": 0}, {"value": 30}]},
             {"id": 9, "type": 14, "levelup": [{"value": 30, "shell": 0, "star": 2}]},
             {"id": 4, "type": 12, "levelup": [{"value": 100}]}],
  "seaFish": [{"id": 1, "asset_url": "a", "extension": [{"type": 0}]},
              {"id": 2, "asset_url": "a", "extension": [{"type": 0}]},
              {"id": 3, "asset_url": "a", "extension": [{"type": 0}]}],
  "seaConf": [{"buyBeike": [{"num": "200", "star": "10"}, {"num": "1100", "star": "50"}],
               "buyHealth": [{"times": "1", "star": 10}, {"times": "2", "star": 20}],
               "scoringRate": [{"score": 0, "timeFish": 0, "level": 1}, {"score": 50, "timeFish": 2, "level": 3}]}]
})";

// The kind of a property is both the map's key and the record's attrid, so the two cannot
// disagree: {{5, 1}, {3, 2}} gives kind 5 at level 1 and kind 3 at level 2.
WeaponData weapon(int id, int level, std::map<int32_t, int64_t> attrs) {
  std::map<int32_t, WeaponAttr> levels;
  for (const auto& [type, attrLevel] : attrs) levels[type] = {.attrid = type, .attrlevel = attrLevel};
  return {.weaponId = id, .level = level, .mWpattr = levels};
}

// The player's record that most tests start from: gun 1 equipped, guns 1 and 2 owned, and two open
// gem slots with nothing in them (stoneId 0). A stack's key is stoneId * 100000 + level, so gem 9
// at level 3 stands under 900003. The stack of gem 6 has num 0 on purpose, to show that it is left
// out of the warehouse.
RspIndex index(int level = 1) {
  RspIndex reply;
  reply.userBase = UserBaseData{.level = level, .health = 30, .health_stamp = 0, .beike = 500, .exp = 40};
  reply.stGameData.weaponId = 1;
  reply.stGameData.vSlot = std::vector<Slot>{{.stone = Stone{.stoneId = 0}}, {.stone = Stone{.stoneId = 0}}};
  reply.mWeapon = {{1, weapon(1, 2, {{5, 1}, {3, 2}})}, {2, weapon(2, 1, {{4, 3}})}};
  reply.history = HistoryData{.historyHighScore = 900};
  reply.stdayClear = DayClearStruct{.todayHarvestPresentTimes = 3, .buyHealthTimes = 1};
  reply.mStone = std::map<int32_t, Stone>{{9 * 100000 + 3, {.stoneId = 9, .level = 3, .num = 4}},
                                          {6 * 100000 + 1, {.stoneId = 6, .level = 1, .num = 0}}};
  return reply;
}

class SeaModelTest : public ApplicationTest {
 protected:
  // The config is loaded before the model is made, since the guns, gems and fish of a reply are
  // looked up in it. The connection is then accepted and the opening command 1 answered; without
  // that answer the link would not be ready for the commands of the tests.
  void SetUp() override {
    // The peer is worked by hand from the test's thread: while time passes, it keeps the link waiting on purpose.
    loop().setStalledCount([] { return 1; });
    signIn("10001");
    app().setLoginInfo(make<LoginData>());
    app().loginInfo()->openid = "open";
    app().loginInfo()->token = "tok";
    app().setHostPlayerCash(100);
    SeaConfig::init(*parseJson(kConfig));
    model_ = make<SeaModel>(app());
    model_->initialize();
    model_->host = tillora::Peer::kHost;
    model_->port = peer_.port();
    model_->connetSocket();
    server_ = &peer_.accept();
    ASSERT_EQ(next().Body.Cmd, 1u);
    reply(1);
  }

  // Reads one whole package. The first five bytes are one leading byte and a 32-bit length that
  // counts those five as well, so a length of 20 leaves 15 more bytes to read. Reading exactly
  // that many keeps a following package intact for the next call.
  TWebPkg1 next() {
    const Bytes start = server_->read(5);
    ByteArray bytes(start + server_->read(ByteArray(start.substr(1)).readUint32() - 5));
    TWebPkg1 package;
    EXPECT_EQ(package.decode(bytes), 0);
    return package;
  }
  // The command of the next package, after the loop has run.
  int sent() { return static_cast<int>(next().Body.Cmd); }
  // Writes a package with the given command and body, then settles the loop, so that the checks
  // after the call see what the model made of the reply.
  void reply(uint32_t command, Bytes data = {}) {
    TWebPkg1 package;
    package.Body.Cmd = command;
    package.Body.setData(std::move(data));
    ByteArray bytes;
    package.encode(bytes);
    server_->write(bytes.bytes());
    loop().settle();
  }
  // An ASSERT in here leaves only this helper, not the test that called it; the test would go on
  // with a model that has no index.
  void loadIndex(int level = 1) {
    model_->reqIndex();
    ASSERT_EQ(sent(), CMD_INDEX);
    reply(CMD_INDEX, index(level).encode());
  }
  // Takes the recorded events out, so a second call returns just those that came after the first.
  std::vector<std::string> events() { return std::exchange(events_, {}); }
  void record(EventType type) {
    model_->addEventListener(type, owner(), [this](Event& event) { events_.push_back(event.type); });
  }

  // Declared before model_, so it is destroyed after it: the peer still exists while the model is
  // let go.
  tillora::Peer peer_;
  // The link accepted last. After a new connection it has to be set again, because next() and
  // reply() work on it.
  tillora::Peer::Link* server_ = nullptr;
  Ref<SeaModel> model_;
  std::vector<std::string> events_;
};

// Level 12 lies beyond the highest level and is taken as 10 with no experience, although the
// record says 40. hpStamp becomes the seconds since the record's stamp: server time 100 less
// health_stamp 0 is 100. The list holds six guns whatever the record owns; the ones it names count
// as bought.
TEST_F(SeaModelTest, TakesTheIndex) {
  app().setServerTime(100);
  loadIndex(12);
  EXPECT_EQ(model_->seaLevel, 10u);
  EXPECT_EQ(model_->seaExp, 0u);
  EXPECT_EQ(model_->hostHp, 30u);
  EXPECT_EQ(model_->hpStamp, 100u);
  EXPECT_EQ(model_->getHpTimes, 3);
  EXPECT_EQ(model_->highScore, 900u);
  ASSERT_EQ(model_->guns.size(), 6u);
  EXPECT_EQ(model_->curGun, model_->guns[0]);
  EXPECT_TRUE(model_->guns[1]->isBought);
  EXPECT_FALSE(model_->guns[2]->isBought);
  // Sorted by type, with the levels of the record.
  EXPECT_EQ(model_->curGun->propertys()[0]["type"].toInt(), 3);
  EXPECT_EQ(model_->curGun->propertys()[1]["level"].toInt(), 1);

  // One stack, then empty cells; a stack of none is not listed.
  EXPECT_EQ(model_->stoneNum, 1);
  // The warehouse is filled up to twelve cells, so one stack leaves eleven entries of id 0.
  ASSERT_EQ(model_->gems.size(), 12u);
  const Ref<GemVO> gem = model_->gems[0].as<GemVO>();
  EXPECT_EQ(gem->id(), 9);
  EXPECT_EQ(gem->level, 3);
  EXPECT_EQ(gem->num, 4);
  EXPECT_EQ(model_->gems[1].as<GemVO>()->id(), 0);

  // A stamp ahead of the server's clock wraps.
  app().setServerTime(0);
  RspIndex ahead = index();
  ahead.userBase->health_stamp = 5;
  model_->reqIndex();
  ASSERT_EQ(sent(), CMD_INDEX);
  reply(CMD_INDEX, ahead.encode());
  // The difference is unsigned: 0 - 5 gives 2^32 - 5, which is UINT32_MAX - 4.
  EXPECT_EQ(model_->hpStamp, UINT32_MAX - 4);
  EXPECT_EQ(model_->curGun, model_->guns[0]) << "an entry of the new list";
}

// The pool has ten places. The fish the level must show take the last ones and the others are
// drawn at random, so level 1 with two such fish has eight random places.
TEST_F(SeaModelTest, FillsTheFishPoolEvenWhenEveryNormalFishMustShow) {
  loadIndex(1);
  ASSERT_EQ(model_->nomalFishs.size(), 10u);
  // Level 1 must show 1 and 2; the random places take only 3, the one normal fish outside that list.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(model_->nomalFishs[i]["id"].toInt(), 3);
  EXPECT_EQ(model_->nomalFishs[8]["id"].toInt(), 1);

  // Fish 3 is now the one normal fish and also the one level 2 must show, which leaves nothing to
  // draw from outside that list. The pool must still reach ten.
  SeaConfig::normalFishes = {SeaConfig::getFishCfg(3)};
  loadIndex(2);
  ASSERT_EQ(model_->nomalFishs.size(), 10u);
  for (const Value& fish : model_->nomalFishs) EXPECT_EQ(fish["id"].toInt(), 3);
}

// payGame() holds the link until its reply comes. The purchase and the card asked for meanwhile
// must leave no trace: an id remembered for a request that was never sent would be applied to a
// later reply.
TEST_F(SeaModelTest, DropsWhatIsAskedWhileACommandIsInFlightWithoutChangingAnything) {
  loadIndex();
  model_->payGame();
  model_->buyShell(2);
  model_->turnCard(3);
  EXPECT_EQ(model_->buyShellID, 0);
  EXPECT_EQ(model_->fanPaiID, 0);
  ASSERT_EQ(sent(), CMD_GAME_BEGIN);
  reply(CMD_GAME_BEGIN, RspComm{.reserve = 777}.encode());
  EXPECT_EQ(app().appData().gameSvrTime, 777);
  EXPECT_TRUE(server_->isQuiet()) << "nothing was queued";

  // The same purchase goes through once the link is free. Offer 2 is the second buyBeike entry,
  // 1100 shells for 50: 500 + 1100 = 1600 shells, and 100 - 50 = 50 left of the balance.
  model_->buyShell(2);
  EXPECT_EQ(sent(), CMD_BUY_BEIKE);
  reply(CMD_BUY_BEIKE, RspComm{}.encode());
  EXPECT_EQ(model_->hostShell, 1600u);
  EXPECT_EQ(app().hostPlayerCash(), 50);
}

// The reply to an upgrade belongs to the gun it was asked for, not to the one selected when it
// arrives. Its costs come off both accounts: 500 - 30 = 470 shells and 100 - 5 = 95.
TEST_F(SeaModelTest, UpgradesTheGunThatWasAskedFor) {
  loadIndex();
  // The ranking is set by hand with the player's own row showing gun 1 at level 2, so a change to
  // that row can be told from a change to the gun.
  model_->sortList = {make<SeaPlayer>()};
  model_->hostSeaPlayer = model_->sortList[0];
  model_->hostSeaPlayer->uin = "10001";
  model_->hostSeaPlayer->gunId = 1;
  model_->hostSeaPlayer->gunLevel = 2;

  // The gun window shows gun 2, which is not equipped, and asks; the player selects gun 1 before the reply.
  const Ref<GunVO> shown = model_->guns[1];
  model_->curGun = shown;
  model_->updateGun();
  model_->curGun = model_->guns[0];
  ASSERT_EQ(sent(), CMD_UP_GUN);
  reply(CMD_UP_GUN, RspUpGun{.wp = weapon(2, 2, {{4, 4}}), .beike = 30, .star = 5}.encode());
  EXPECT_EQ(shown->level(), 2u);
  EXPECT_EQ(model_->guns[0]->level(), 2u);
  EXPECT_EQ(model_->hostShell, 470u);
  EXPECT_EQ(app().hostPlayerCash(), 95);
  EXPECT_EQ(model_->hostSeaPlayer->gunId, 1u) << "only the equipped gun shows in the ranking";
  EXPECT_EQ(model_->hostSeaPlayer->gunLevel, 2u);

  // curGun is now the equipped gun 1, so this time the row in the ranking follows to level 3.
  model_->updateGun();
  ASSERT_EQ(sent(), CMD_UP_GUN);
  reply(CMD_UP_GUN, RspUpGun{.wp = weapon(1, 3, {{5, 1}, {3, 3}})}.encode());
  EXPECT_EQ(model_->hostSeaPlayer->gunLevel, 3u);
}

// The gun window works out combat values for the gun it shows before that gun is equipped. If the
// equip is dropped or refused, both curGun and the values have to go back to gun 1, or the next
// round would be fought with numbers of a gun that is not equipped.
TEST_F(SeaModelTest, FightsWithTheEquippedGunWhenAnEquipIsDroppedOrFails) {
  loadIndex();
  const double equipped = model_->attack();
  model_->curGun = model_->guns[1];
  model_->updateAttack();
  // Makes sure the two guns differ in attack; otherwise the equality checked below would prove
  // nothing.
  ASSERT_NE(model_->attack(), equipped);

  model_->payGame();  // In flight: the equip is dropped.
  model_->swtichGun(2);
  EXPECT_EQ(model_->curGun, model_->guns[0]);
  EXPECT_EQ(model_->attack(), equipped);
  ASSERT_EQ(sent(), CMD_GAME_BEGIN);
  reply(CMD_GAME_BEGIN, RspComm{.reserve = 1}.encode());

  // The second way to fail: the command does go out this time, and the server answers with an
  // error.
  model_->curGun = model_->guns[1];
  model_->updateAttack();
  model_->swtichGun(2);
  ASSERT_EQ(sent(), CMD_EQUIP_GUN);
  reply(static_cast<uint32_t>(CMD_ERROR), ErrorMsg{.code = -1}.encode());
  EXPECT_EQ(model_->curGun, model_->guns[0]);
  EXPECT_EQ(model_->attack(), equipped);
}

TEST_F(SeaModelTest, ReckonsCombatValuesFromGunAndGems) {
  loadIndex();
  // Gun 1: base 100; kind 5 at level 1 (a = 5): +5; kind 3 at level 2 (a = 4): +4; the skill's 2.5 % is 2 %.
  EXPECT_DOUBLE_EQ(model_->attack(), 109);
  // Rates are kept in tenths of a percent in the config. The skill's 25 is 2.5 %, cut to 2, and
  // baseBig 50 is 5 %.
  EXPECT_DOUBLE_EQ(model_->dotRate(), 2);
  EXPECT_DOUBLE_EQ(model_->bigRate(), 5);

  // Gem 9 is of kind 14 and gem 4 of kind 12. They are put straight into the slots, so
  // updateAttack() has to be called for them to count.
  model_->gemSlots = {{.stone = Stone{.stoneId = 9, .level = 1}}, {.stone = Stone{.stoneId = 4, .level = 1}}};
  model_->curGun = model_->guns[1];
  model_->updateAttack();
  // Gun 2: no base critical; the kind-14 gem adds 3 %. Its kind-4 property at level 3 (a = 6) makes a hit 2.56 × B.
  EXPECT_DOUBLE_EQ(model_->bigRate(), 3);
  EXPECT_DOUBLE_EQ(model_->bigHurtRate(), 6);
  // Gun 2's base speed of 400 comes out a tenth lower here.
  EXPECT_DOUBLE_EQ(model_->attackSpeed(), 360);
  EXPECT_DOUBLE_EQ(model_->bulletSpeed(), 12.1 * 60 / Consts::FRAME_RATE);
  EXPECT_EQ(model_->getSkillRate(), 0);
}

// The server hangs up and then refuses, so the start asked for by payGame() waits for a connection
// that never comes. After destorySocket() and destory() nothing of that start may survive to go
// out over a later model's link.
TEST_F(SeaModelTest, DestroyingDisposesTheLinkThatWasAlreadyDropped) {
  loadIndex();
  server_->hangUp();
  peer_.refuse();
  model_->payGame();  // Waits for a connection, which fails; the player gives up.
  loop().settle();
  model_->destorySocket();
  model_->destory();

  // A second model on the same application has to open a connection of its own and say command 1
  // again. The next package is then the index; a leftover start would come before it and fail the
  // check.
  peer_.listen();
  auto again = make<SeaModel>(app());
  again->initialize();
  again->host = tillora::Peer::kHost;
  again->port = peer_.port();
  again->connetSocket();
  server_ = &peer_.accept();
  ASSERT_EQ(sent(), 1);
  reply(1);
  again->reqIndex();
  EXPECT_EQ(sent(), CMD_INDEX) << "the abandoned start did not go out";
  again->destory();
}

// The bound is inclusive: with 20 on the counter a request still goes out, with 21 nothing is
// sent.
TEST_F(SeaModelTest, LimitsTheStaminaThatCanBeReceived) {
  loadIndex();
  model_->getHpTimes = 21;
  model_->getHp({"20001"});
  EXPECT_TRUE(server_->isQuiet());
  model_->getHpTimes = 20;
  model_->getHp({"20001"});
  EXPECT_EQ(sent(), CMD_HARVEST_TILI);
}

// Of the four entries three are ranked; 9999 is left out although its score of 50 beats the
// player's 10. The two friends with 70 are ordered by uin read as a signed 32-bit number:
// 3000000000 becomes -1294967296 and so stands before 100000.
TEST_F(SeaModelTest, RanksAndStoresFriends) {
  loadIndex();
  RspFriList list;
  list.mFriInfo = std::map<int64_t, FriInfo>{
      {9999, {.uin = 9999, .score = 50}},
      {10001, {.uin = 10001, .score = 10, .name = "x"}},
      {100000, {.uin = 100000, .score = 70}},
      {3000000000, {.uin = 3000000000, .score = 70}},
  };
  model_->updateSeaSort();
  ASSERT_EQ(sent(), CMD_GET_FRIENDLIST);
  reply(CMD_GET_FRIENDLIST, list.encode());
  ASSERT_EQ(model_->sortList.size(), 3u);
  EXPECT_EQ(model_->sortList[0]->uin, "3000000000") << "a number beyond 2^31 is negative and comes first";
  EXPECT_EQ(model_->sortList[1]->uin, "100000");
  // The player's own name comes from the application, not from the "x" in the reply.
  EXPECT_EQ(model_->hostSeaPlayer->name, app().hostPlayer()->userName);
  // Places count from 1, so the last of three is 3, here and in the sortID stored with the list.
  EXPECT_EQ(model_->_oldSort, 3);
  const Value stored = *parseJson(Cookies::getObject("seaSortData").toText());
  EXPECT_EQ(stored[2]["uin"].toText(), "10001");
  EXPECT_EQ(stored[2]["sortID"].toInt(), 3);

  // The selection moves to another friend before the reply arrives. The row to remove is the one
  // named in ignoreSort(), so 3000000000 must stay.
  model_->curSeaPlayer = model_->sortList[1];
  model_->ignoreSort("100000");
  model_->curSeaPlayer = model_->sortList[0];  // The reply concerns the friend that was ignored.
  ASSERT_EQ(sent(), CMD_IGNORE_FRI);
  reply(CMD_IGNORE_FRI, RspComm{}.encode());
  ASSERT_EQ(model_->sortList.size(), 2u);
  EXPECT_EQ(model_->sortList[0]->uin, "3000000000");
  // uins is not cut down to the ranking: it has three entries while the ranking has two.
  EXPECT_EQ(model_->uins.size(), 3u);
}

// A rewarded gem goes to the front as an entry without a server record; more of the same id add to
// that entry, 2 + 3 = 5.
TEST_F(SeaModelTest, AddsRewardedGemsToTheWarehouse) {
  loadIndex();
  model_->upHostAccount(Consts::ITEM_TYPE_SEA_ITEM, 6, 2);
  EXPECT_EQ(model_->gems.size(), 12u) << "an empty cell made room";
  EXPECT_EQ(model_->gems[0].as<GemVO>()->id(), 6);
  EXPECT_FALSE(model_->gems[0].as<GemVO>()->stone);
  model_->upHostAccount(Consts::ITEM_TYPE_SEA_ITEM, 6, 3);
  EXPECT_EQ(model_->gems[0].as<GemVO>()->num, 5);
  // Eleven new ids join gems 9 and 6, which makes 13 entries. The twelve cells are thus a minimum,
  // and the list grows once no empty cell is left to give up. None of these ids is in the config,
  // and they are kept all the same.
  for (int id = 20; id < 31; ++id) model_->addGemToWarehouse(id, 1);
  EXPECT_EQ(model_->gems.size(), 13u);
  EXPECT_EQ(model_->stoneNum, 13);
  // Id 1000 of the same item type is stamina, not a gem: 30 + 5 = 35.
  model_->upHostAccount(Consts::ITEM_TYPE_SEA_ITEM, 1000, 5);
  EXPECT_EQ(model_->hostHp, 35u);

  // A gem without the server's record is not composed.
  model_->mixGem(model_->gems[0].as<GemVO>());
  EXPECT_TRUE(server_->isQuiet());
}

// The report: graded, signed over the round's time, sent again as it was, paid once with the extra times.
TEST_F(SeaModelTest, SignsTheReportAndSendsItAgainAsItWas) {
  loadIndex();
  record(SeaModel::REPORT_GAME);
  record(SeaModel::CANCEL_REPORT_GAME);
  app().appData().gameSvrTime = 5000;
  // The score is set through addScoreByC() as well as in curScore, both to 60, so the two agree
  // when the report is made.
  model_->clearScoreByC();
  model_->addScoreByC(60);
  model_->curScore = 60;
  model_->totalScore = 100;
  model_->killTimeFishNum = 2;
  model_->alreadyDelayTime = 2;
  model_->reportGame();

  TWebPkg1 first = next();
  ASSERT_EQ(first.Body.Cmd, static_cast<uint32_t>(CMD_GAME_END));
  const ReqEndGame report = ReqEndGame::decode(first.Body.BodyData);
  EXPECT_EQ(report.score, 60);
  // The round meets the second scoringRate entry, which asks for 50 and two time fish, so its
  // level 3 counts and not the 1 of the first entry.
  EXPECT_EQ(report.pinji, 3);
  EXPECT_EQ(report.delayTimes, 2);
  // The parts are joined in a fixed order: player, time, text, token, score. The addend is added
  // to 5000 as a number before the sum is written as text; joining the two as text would give
  // another digest.
  const std::string signedText = "10001" + std::to_string(5000 + toInt64(parseNumber(setting("sea.report_addend")))) +
                                 setting("sea.report_text") + "tok" + "60";
  EXPECT_EQ(report.seakey.value_or(""), md5Hex(signedText));

  // The prompt comes after a pause, and so does the repeated report, hence the two advances of the
  // clock.
  reply(static_cast<uint32_t>(CMD_ERROR), ErrorMsg{.code = -5}.encode());
  loop().advance(1500);
  ASSERT_TRUE(showing("游戏数据上报失败了，是否重新提交?"));
  tap(named("okBtn"));
  loop().advance(2000);
  TWebPkg1 second = next();
  // The body is compared byte for byte: the report is kept and sent again, not made anew from
  // values that may have changed since.
  EXPECT_EQ(second.Body.BodyData, first.Body.BodyData);
  EXPECT_EQ(app().hostPlayerCash(), 100) << "nothing is charged before the report is through";

  reply(CMD_GAME_END, RspEndGame{.exp = 7, .beike = 3, .star = 1}.encode());
  // The one star earned is added and two extra times at 20 each are taken: 100 + 1 - 40 = 61.
  // Shells go from 500 to 503 and experience from 40 to 47, each credited once although the report
  // went out twice.
  EXPECT_EQ(app().hostPlayerCash(), 100 + 1 - 2 * 20);
  EXPECT_EQ(model_->hostShell, 503u);
  EXPECT_EQ(model_->seaExp, 47u);
  ASSERT_EQ(model_->awads.size(), 3u);
  EXPECT_EQ(model_->awads[0].type, 90);
  EXPECT_EQ(model_->awads[0].id, 2000);
  EXPECT_THAT(events(), ElementsAre("reportGame"));
}

// One extra time was used and would cost 20 with a report that goes through. Giving up raises the
// cancel event and leaves the balance at 100.
TEST_F(SeaModelTest, AGivenUpReportChargesNothing) {
  loadIndex();
  record(SeaModel::CANCEL_REPORT_GAME);
  model_->clearScoreByC();
  model_->alreadyDelayTime = 1;
  model_->reportGame();
  ASSERT_EQ(sent(), CMD_GAME_END);
  reply(static_cast<uint32_t>(CMD_ERROR), ErrorMsg{.code = -5}.encode());
  loop().advance(1500);
  tap(named("cancelBtn"));
  EXPECT_THAT(events(), ElementsAre("cancelReportGame"));
  EXPECT_EQ(app().hostPlayerCash(), 100);
}

// A reply to the report that does not read would leave the finished round with nothing to show: it is offered again.
TEST_F(SeaModelTest, AReportWhoseReplyDoesNotReadIsOfferedAgain) {
  loadIndex();
  record(SeaModel::REPORT_GAME);
  model_->clearScoreByC();
  model_->reportGame();
  ASSERT_EQ(sent(), CMD_GAME_END);
  // A text stands where the reply to the end of a round has something else, so decoding fails
  // although the package around it is sound.
  ByteArray unreadable;
  DataHelp::writeString(unreadable, "经验", 0);
  reply(CMD_GAME_END, unreadable.bytes());
  loop().advance(1500);
  ASSERT_TRUE(showing("游戏数据上报失败了，是否重新提交?"));
  tap(named("okBtn"));
  loop().advance(2000);
  ASSERT_EQ(sent(), CMD_GAME_END);
  reply(CMD_GAME_END, RspEndGame{.beike = 3}.encode());
  // 500 + 3: the unreadable reply credited nothing, and the second one counted once.
  EXPECT_EQ(model_->hostShell, 503u);
  EXPECT_THAT(events(), ElementsAre("reportGame"));
}

// The friend named is the nearest one above whose score has not been exceeded, so a tie still
// names that friend. Beyond the top score there is nobody left, and a new record is announced
// instead. Without a ranking the result is undefined.
TEST_F(SeaModelTest, NamesTheNextFriendToBeat) {
  EXPECT_TRUE(model_->compareScore().isUndefined());
  // The first element fixes the list's type as std::pair; the braces after it could not be deduced
  // alone. The rows go in from the highest score down, with the player in the middle.
  for (const auto& [uin, score] : {std::pair("20001", 300u), {"10001", 200u}, {"20002", 100u}}) {
    auto player = make<SeaPlayer>();
    player->uin = uin;
    player->name = uin;
    player->score = score;
    model_->sortList.push_back(player);
  }
  model_->hostSeaPlayer = model_->sortList[1];
  model_->clearScoreByC();
  model_->curScore = 50;
  EXPECT_EQ(model_->compareScore()["uin"].toText(), "20002");
  model_->curScore = 300;
  EXPECT_EQ(model_->compareScore()["uin"].toText(), "20001") << "equal to the top";
  model_->curScore = 301;
  EXPECT_EQ(model_->compareScore()["score"].toText(), "新纪录");
}

}  // namespace
}  // namespace tillora
