// The sea server's guns, gems, ranking, gifts, cards and shops.
#include <map>

#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/Farm_DataIFC/Messages.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "server/Gateway.h"
#include "server/Sea.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;
using Relayd_WebDef::TWebPkg1;

// Speaks the sea server's binary packages, but hands them straight to answerGateway() without a
// socket. Web requests and sea commands identify the player separately, so the fixture keeps a
// number and key for the packages beside the web sign-in.
class SeaHubTest : public ServiceTest {
 protected:
  SeaHubTest() { become("farmer", 10001); }

  // Switches both identities together. With only signIn() the packages would still carry the
  // former player's number and key, and with only the key the web requests would stay with the
  // former player.
  void become(const std::string& account, uint32_t uin) {
    signIn(account);
    const Value login = post("/desktop/sign-in", "account=" + account);
    skey_ = login["openid"].toText() + "|" + login["token"].toText();
    uin_ = uin;
  }

  // The reply's data, or nothing when the command was refused.
  std::optional<Bytes> ask(int cmd, Bytes data) {
    TWebPkg1 package;
    package.Head.Base = {.Magic = Relayd_WebDef::Macros::TWEB_MAGIC,
                         .Cmd = Relayd_WebDef::Macros::TWEB_CMD_UPLOAD,
                         .UserType = Relayd_WebDef::Macros::TWEB_USERDATA_LUMOSIMPLE,
                         .User = {.LumoUserSimple = Relayd_WebDef::LumoUserSim{uin_, skey_}}};
    package.Body.Cmd = static_cast<uint32_t>(cmd);
    package.Body.setData(std::move(data));
    ByteArray bytes;
    package.encode(bytes);
    // Encoding leaves the position at the end of the written bytes, and the gateway reads from the
    // start.
    bytes.setPosition(0);
    ByteArray reply(answerGateway(*service_, bytes).package);
    TWebPkg1 decoded;
    EXPECT_EQ(decoded.decode(reply), 0);
    // A successful reply repeats the command's own number. A refusal comes under another number,
    // and its error data is dropped here.
    if (decoded.Body.Cmd != static_cast<uint32_t>(cmd)) return std::nullopt;
    return decoded.Body.BodyData;
  }
  // A refusal is recorded as a failure but does not end the test: the caller goes on with a
  // default Reply.
  template <class Reply>
  Reply expect(int cmd, Bytes data) {
    const std::optional<Bytes> reply = ask(cmd, std::move(data));
    EXPECT_TRUE(reply) << "command " << cmd << " was refused";
    return reply ? Reply::decode(*reply) : Reply{};
  }
  // The reserve field is the single argument of the simple commands: a gun, a friend's number, an
  // offer or a choice of cards. Commands without an argument send 0.
  static Bytes comm(int64_t reserve = 0) { return ReqComm{.reserve = reserve}.encode(); }
  RspIndex index() { return expect<RspIndex>(CMD_INDEX, comm()); }
  // Asks the server afresh on each call, so it shows what was saved and not what a reply claimed.
  int shells() { return index().userBase->beike; }

  uint32_t uin_ = 0;
  std::string skey_;
};

TEST_F(SeaHubTest, RaisesAGunsPropertiesInTurnAndBuysTheNext) {
  // Gun 1 has properties of types 2, 3 and 6, all at 0, at level 1: the raise to 2 goes to open[1 mod 3], type 3.
  RspUpGun up = expect<RspUpGun>(CMD_UP_GUN, ReqUpGun{.gid = 1, .level = 2}.encode());
  EXPECT_EQ(up.beike, 20);
  EXPECT_EQ(up.star, 0);
  EXPECT_EQ(up.wp->level, 2);
  EXPECT_EQ(up.wp->mWpattr->at(3).attrlevel, 1);
  EXPECT_EQ(shells(), 480);
  // The raise to 3 starts from level 2 and goes to open[2 mod 3], type 6. It costs 20 shells
  // again, which leaves 480 - 20 = 460.
  up = expect<RspUpGun>(CMD_UP_GUN, ReqUpGun{.gid = 1, .level = 3}.encode());
  EXPECT_EQ(up.wp->mWpattr->at(6).attrlevel, 1) << "then the next open property";
  EXPECT_FALSE(ask(CMD_UP_GUN, ReqUpGun{.gid = 1, .level = 5}.encode())) << "a level skipped";
  EXPECT_FALSE(ask(CMD_UP_GUN, ReqUpGun{.gid = 2, .level = 1}.encode())) << "a gun not owned";

  EXPECT_FALSE(ask(CMD_BUY_GUN, comm(2))) << "800 shells, 460 held";
  EXPECT_FALSE(ask(CMD_EQUIP_GUN, comm(2)));
  // Exactly the price of gun 2, so that the next refusal can only come from gun 1's level. Without
  // save() the change would stay in this SeaState.
  withPlayer([](const Player& player) {
    SeaState state(player.world(), player);
    state.value().set("beike", 800);
    state.save();
  });
  EXPECT_FALSE(ask(CMD_BUY_GUN, comm(2))) << "gun 1 is below its top level, 15";
  EXPECT_EQ(shells(), 800);
  withPlayer([](const Player& player) {
    SeaState state(player.world(), player);
    state.value()["weapons"]["1"].set("level", 15);
    state.save();
  });
  // Both conditions hold now, and the price takes 800 - 800 = 0 shells.
  EXPECT_EQ(expect<RspComm>(CMD_BUY_GUN, comm(2)).reserve, 2);
  const RspIndex after = index();
  EXPECT_EQ(after.stGameData.weaponId, 2) << "a gun bought is equipped";
  EXPECT_EQ(after.userBase->beike, 0);
  EXPECT_EQ(expect<RspComm>(CMD_EQUIP_GUN, comm(1)).reserve, 1);
  EXPECT_EQ(index().stGameData.weaponId, 1);
}

TEST_F(SeaHubTest, PutsGemsInAndOutAndComposesFive) {
  // Type 1 puts a gem in and type 2 takes one out. No slot is named here, and the gem lands in the
  // first.
  const auto put = [](int id, int level) {
    return ReqEquipStone{.stone = Stone{.stoneId = id, .level = level, .num = 1}, .type = 1}.encode();
  };
  RspEquipStone slots = expect<RspEquipStone>(CMD_EQUIP_STONE, put(6, 1));
  EXPECT_EQ(slots.vSlot->at(0).stone->stoneId, 6);
  EXPECT_FALSE(ask(CMD_EQUIP_STONE, put(6, 1))) << "one gem of a kind";
  EXPECT_FALSE(ask(CMD_EQUIP_STONE, put(9, 1))) << "a gem not held";
  // Gems are keyed by stoneId * 100000 + level, so gem 6 of level 1 is 600001. One of the six is
  // in the slot, and the two refusals took none.
  EXPECT_EQ(index().mStone->at(600001).num, 5);
  // Slots count from 1 in the request and from 0 in vSlot. An emptied slot stays in the list with
  // stoneId 0. The gem must be back in the bag for the sums below, which start from six.
  slots = expect<RspEquipStone>(CMD_EQUIP_STONE, ReqEquipStone{.index = 1, .type = 2}.encode());
  EXPECT_EQ(slots.vSlot->at(0).stone->stoneId, 0);
  EXPECT_EQ(index().mStone->at(600001).num, 6);

  // Offers all six, but five make one gem of the next level: 6 - 5 = 1 stays at 600001, and one
  // appears at 600002.
  const RspMixStone mixed =
      expect<RspMixStone>(CMD_MIX_STONE, ReqMixStone{.stone = Stone{.stoneId = 6, .level = 1, .num = 6}}.encode());
  EXPECT_EQ(mixed.mStone->at(600001).num, 1);
  EXPECT_EQ(mixed.mStone->at(600002).num, 1);
  EXPECT_EQ(shells(), 450) << "level 1's compose price";
  EXPECT_FALSE(ask(CMD_MIX_STONE, ReqMixStone{.stone = Stone{.stoneId = 1, .level = 1}}.encode())) << "only two";
}

TEST_F(SeaHubTest, OpensOnlyTheNextSlotWhenTheLevelAllows) {
  // The farmer has two slots open at level 3; the third costs 800 shells, the fourth needs level 6.
  EXPECT_FALSE(ask(CMD_OPEN_SLOT, comm())) << "800 shells, 500 held";
  withPlayer([](const Player& player) {
    SeaState state(player.world(), player);
    state.value().set("beike", 1000);
    state.save();
  });
  const RspOpenSlot opened = expect<RspOpenSlot>(CMD_OPEN_SLOT, comm());
  // The list grows from two open slots to three, and the price leaves 1000 - 800 = 200 shells.
  EXPECT_EQ(opened.vSlot->size(), 3u);
  EXPECT_EQ(shells(), 200);
  EXPECT_FALSE(ask(CMD_OPEN_SLOT, comm())) << "level 6";
}

TEST_F(SeaHubTest, GiftsTravelBetweenFriendsOnceADay) {
  const RspFriList ranking = expect<RspFriList>(CMD_GET_FRIENDLIST, comm());
  ASSERT_TRUE(ranking.mFriInfo->contains(10001)) << "the player's own row";
  EXPECT_EQ(ranking.mFriInfo->at(20001).harvest, 1) << "neighbours have sent stamina";
  EXPECT_EQ(ranking.mFriInfo->at(20002).harvest, 0);

  // Everyone in the ranking, the player included: the player's own number and those with nothing are skipped.
  std::vector<int64_t> all;
  for (const auto& [uin, row] : *ranking.mFriInfo) all.push_back(uin);
  const RspOneKey got = expect<RspOneKey>(CMD_HARVEST_TILI, ReqOneKey{.vUin = all}.encode());
  EXPECT_EQ(got.onekey, 1);
  // Each gift gives 2 points, and vUins names only those really collected. Stamina starts at 46,
  // which is already the most that time alone can grow at level 3 (40 + 2 × 3), so gifts go beyond
  // that limit.
  EXPECT_EQ(got.health, 46 + 2 * static_cast<int>(got.vUins->size()));
  EXPECT_FALSE(ask(CMD_HARVEST_TILI, ReqOneKey{.vUin = std::vector<int64_t>{20001}}.encode())) << "collected";

  // A list with one friend is answered with onekey 0, the whole ranking above with 1.
  EXPECT_EQ(expect<RspOneKey>(CMD_PRESENT_TILI, ReqOneKey{.vUin = std::vector<int64_t>{10003}}.encode()).onekey, 0);
  EXPECT_FALSE(ask(CMD_PRESENT_TILI, ReqOneKey{.vUin = std::vector<int64_t>{10003}}.encode())) << "once a day";
  EXPECT_EQ(expect<RspFriList>(CMD_GET_FRIENDLIST, comm()).mFriInfo->at(10003).present, 1);
  expect<RspComm>(CMD_IGNORE_FRI, comm(20002));
  EXPECT_FALSE(expect<RspFriList>(CMD_GET_FRIENDLIST, comm()).mFriInfo->contains(20002));

  // The veteran has the farmer's gift waiting.
  become("veteran", 10003);
  EXPECT_EQ(expect<RspFriList>(CMD_GET_FRIENDLIST, comm()).mFriInfo->at(10001).harvest, 1);
}

// The week runs from Monday to Sunday, as the family's and the co-op's do: a friend ignored on the seeded Monday stays
// out until the next Monday. Then every service's friend starts the week at its seeded score again, also 小满 (20012),
// whose record the player's gift saved, while the player's own score starts at 0.
TEST_F(SeaHubTest, AWeekRunsFromMondayAndStartsEachScoreAgain) {
  // Returns a copy of the rows, since the reply that holds them is gone when the lambda ends.
  const auto ranking = [&] { return *expect<RspFriList>(CMD_GET_FRIENDLIST, comm()).mFriInfo; };
  const int64_t start = now_;
  const std::map<int64_t, FriInfo> monday = ranking();
  ASSERT_EQ(monday.at(20012).score, 1044);
  ASSERT_EQ(monday.at(10001).score, 0);
  expect<RspOneKey>(CMD_PRESENT_TILI, ReqOneKey{.vUin = std::vector<int64_t>{20012}}.encode());
  expect<RspComm>(CMD_IGNORE_FRI, comm(20011));
  // Gives the player a score that the new week must take away; at 0 the reset would not show.
  withPlayer([](const Player& player) {
    SeaState state(player.world(), player);
    state.value()["week"].set("score", 700);
    state.save();
  });

  for (const int day : {3, 6}) {  // Thursday, Sunday.
    // Counted from the start each time, so the days do not add up: the second pass is day 6, not
    // day 9.
    now_ = start + day * kDay;
    const std::map<int64_t, FriInfo> rows = ranking();
    EXPECT_FALSE(rows.contains(20011)) << "day " << day;
    EXPECT_EQ(rows.at(20012).score, 1044) << "day " << day;
    EXPECT_EQ(rows.at(10001).score, 700) << "day " << day;
  }
  now_ = start + 7 * kDay;
  const std::map<int64_t, FriInfo> next = ranking();
  EXPECT_EQ(next.size(), monday.size()) << "the ignored friend is back";
  // Monday's rows are the measure for every score: the player falls from 700 back to 0, and 20012
  // is at 1044 again.
  for (const auto& [uin, row] : monday) {
    ASSERT_TRUE(next.contains(uin)) << uin;
    EXPECT_EQ(next.at(uin).score, row.score) << uin;
  }
}

TEST_F(SeaHubTest, GiftsBeyondTheDailyCapStayForTomorrow) {
  const RspFriList ranking = expect<RspFriList>(CMD_GET_FRIENDLIST, comm());
  std::vector<int64_t> senders;
  for (const auto& [uin, row] : *ranking.mFriInfo) {
    if (row.harvest == 1) senders.push_back(uin);
  }
  // Two gifts will fit under the cap, so a third sender is needed for one to be left over.
  ASSERT_GE(senders.size(), 3u);
  withPlayer([](const Player& player) {
    SeaState state(player.world(), player);
    // The cap is 20 points a day: 16 collected leaves 4, which is two gifts of 2 points.
    state.value()["day"].set("harvested", 16);
    state.save();
  });
  const RspOneKey got = expect<RspOneKey>(CMD_HARVEST_TILI, ReqOneKey{.vUin = senders}.encode());
  EXPECT_EQ(got.vUins->size(), 2u) << "room for 4 points";
  EXPECT_EQ(got.health, 46 + 4);
  EXPECT_FALSE(ask(CMD_HARVEST_TILI, ReqOneKey{.vUin = senders}.encode())) << "the cap is reached";
  size_t waiting = 0;
  const RspFriList after = expect<RspFriList>(CMD_GET_FRIENDLIST, comm());
  // The harvest field is 1 for a waiting gift and 0 for none, so the sum counts the gifts.
  for (const auto& [uin, row] : *after.mFriInfo) waiting += row.harvest;
  EXPECT_EQ(waiting, senders.size() - 2);
  // The next day's count starts again, and the gifts left over are still there to collect.
  now_ += kDay;
  EXPECT_EQ(expect<RspOneKey>(CMD_HARVEST_TILI, ReqOneKey{.vUin = senders}.encode()).vUins->size(), senders.size() - 2);
}

TEST_F(SeaHubTest, AListOfFriendsIsNoLongerThanTheRanking) {
  const size_t ranked = expect<RspFriList>(CMD_GET_FRIENDLIST, comm()).mFriInfo->size();
  std::vector<int64_t> flood(33000);
  // Only twelve different numbers, 20001 to 20012, repeated over and over: the length of the list
  // is what gets it refused.
  for (size_t n = 0; n < flood.size(); ++n) flood[n] = 20001 + static_cast<int64_t>(n % 12);
  EXPECT_FALSE(ask(CMD_PRESENT_TILI, ReqOneKey{.vUin = flood}.encode()));
  EXPECT_FALSE(ask(CMD_HARVEST_TILI, ReqOneKey{.vUin = flood}.encode()));
  // A list as long as the ranking is still accepted. The refused one before it took no gifts, so
  // all six are there to collect.
  flood.resize(ranked);
  EXPECT_EQ(expect<RspOneKey>(CMD_HARVEST_TILI, ReqOneKey{.vUin = flood}.encode()).vUins->size(), 6u)
      << "each of the six neighbours that sent stamina once";
}

TEST_F(SeaHubTest, SellsShellsStaminaAndOffers) {
  // Pack 2 brings 1100 shells for 50 diamonds: 500 + 1100 = 1600 and 200 - 50 = 150.
  expect<RspComm>(CMD_BUY_BEIKE, comm(2));
  EXPECT_EQ(shells(), 1600);
  EXPECT_EQ(balance(Currency::Diamonds), 150);
  // Stamina prices go by the purchase count, in the order of `times`.
  expect<RspComm>(CMD_BUY_TILI, comm());
  expect<RspComm>(CMD_BUY_TILI, comm());
  EXPECT_EQ(balance(Currency::Diamonds), 150 - 10 - 20);
  EXPECT_EQ(index().userBase->health, 46 + 120);

  const RspExchangeIndex offers = expect<RspExchangeIndex>(CMD_EXCHANGE_INDEX, comm());
  ASSERT_EQ(offers.vExchange->size(), 8u);
  EXPECT_EQ(offers.exRefreshTimes, 0);
  // Kept to show that taking an offer leaves it in its place in the list. Offers are numbered from
  // 1, so comm(1) takes this one.
  const ExchangeItem first = offers.vExchange->front();
  const RspExchangeItem taken = expect<RspExchangeItem>(CMD_EXCHANGE_ITEM, comm(1));
  EXPECT_EQ(taken.item->buylimit, 1);
  EXPECT_FALSE(ask(CMD_EXCHANGE_ITEM, comm(1))) << "taken today";
  EXPECT_EQ(expect<RspExchangeIndex>(CMD_EXCHANGE_INDEX, comm()).vExchange->front().itemid, first.itemid);
  // Read after the exchange, so that the difference below holds only the two refreshes, at 20 and
  // then 40 diamonds.
  const int64_t cash = balance(Currency::Diamonds);
  EXPECT_EQ(expect<RspExchangeIndex>(CMD_EXCHANGE_REFRESH, comm()).exRefreshTimes, 1);
  EXPECT_EQ(expect<RspExchangeIndex>(CMD_EXCHANGE_REFRESH, comm()).exRefreshTimes, 2);
  EXPECT_EQ(balance(Currency::Diamonds), cash - 20 - 40);
}

TEST_F(SeaHubTest, TurnsOneFreeCardAndTheRestForForty) {
  EXPECT_FALSE(ask(CMD_FAN_PAI, comm(0))) << "no round has ended";
  // Writes a finished round straight into the state, since the cards belong to a round and none
  // has been played here.
  withPlayer([](const Player& player) {
    SeaState state(player.world(), player);
    state.value().set("round", Value::map({{"stamp", 1}, {"answer", ""}}));
    state.save();
  });
  EXPECT_EQ(expect<RspFanPai>(CMD_FAN_PAI, comm(0)).vItem->size(), 1u);
  EXPECT_FALSE(ask(CMD_FAN_PAI, comm(0))) << "one free card a round";
  const int64_t cash = balance(Currency::Diamonds);
  const RspFanPai rest = expect<RspFanPai>(CMD_FAN_PAI, comm(1));
  ASSERT_EQ(rest.vItem->size(), 4u) << "the four cards still face down";
  int64_t won = 0;
  // Items of type 42 are diamonds and go to the same balance that pays the 40. With 5 won, for
  // example, the balance would fall by 35.
  for (const RspItem& item : *rest.vItem) won += item.type == 42 ? item.num : 0;
  EXPECT_EQ(balance(Currency::Diamonds), cash - 40 + won);
  // One free card and four paid ones make all five, so nothing is left to turn.
  EXPECT_FALSE(ask(CMD_FAN_PAI, comm(1)));
}

}  // namespace
}  // namespace tillora::server
