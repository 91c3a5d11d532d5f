/*
 * Plays the mine's smaller shops, the breaking of eggs, work in a friend's mine and duels through
 * the game's own requests, and checks answers, stock and balance. Requests go through one helper,
 * the answers of index show the state they leave, and patchMine writes what a test needs straight
 * into the player's mine record. Time passes only where a test moves now_, which is how waits end
 * and a new day comes. The steps of a test build on each other: balances are counted from the cash
 * read at its start, so a purchase added in the middle shifts the sums after it.
 */
#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer: 200 star diamonds, ten hearts, no fossil egg and no hammer.
class MineShops : public ServiceTest {
 protected:
  Value mine(const std::string& act, const std::string& query = "") {
    return post("/cgi-bin/cgi_ios_mine?act=" + act + (query.empty() ? "" : "&" + query));
  }
  Value index() { return mine("index"); }
  // An item without a row in the warehouse counts as 0, so callers need not tell a missing row
  // from an empty one.
  static int stock(const Value& home, int id) {
    for (const Value& entry : home["rep"].values()) {
      if (entry["id"].toInt() == id) return entry["num"].toInt();
    }
    return 0;
  }
  // The change works on the record in place, since set and push can be called on a const Value;
  // setRecord then stores it.
  void patchMine(const std::function<void(const Value&)>& change) {
    withPlayer([&](const Player& player) {
      const Value record = player.record("mine");
      change(record);
      player.setRecord("mine", record);
    });
  }
};

TEST_F(MineShops, CouponsKeepToTheDailyCapAndCardsToTheirPrice) {
  const int64_t cash = balance(Currency::Diamonds);
  const Value red = mine("buyTool", "type=1&num=7");
  ASSERT_EQ(red["ecode"], Value(0));
  // The answer counts the coupons now held, the 3 of the start and these 7, while piece_a_count
  // below counts those bought today.
  EXPECT_EQ(red["count"], Value(3 + 7));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 35);
  EXPECT_EQ(mine("buyTool", "type=1&num=4")["direction"], Value("当前购买超过今日最大上限！"));
  ASSERT_EQ(mine("buyTool", "type=1&num=3")["ecode"], Value(0));
  // With 150 star diamonds left the price of 5 is no obstacle: the cap of ten answers with the
  // same code as an empty purse, so the code alone does not tell the two apart.
  EXPECT_EQ(mine("buyTool", "type=1&num=1")["ecode"], Value(ecode::kCannotAfford));
  // The mine shop's coupons count against the same cap.
  EXPECT_EQ(mine("buyMineTool", "id=206&coin=0&num=1")["direction"], Value("当前购买超过今日最大上限！"));
  EXPECT_EQ(index()["piece_a_count"], Value(10));
  // The green colour has its own cap, and speed-up cards have none.
  ASSERT_EQ(mine("buyTool", "type=2&num=1")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 50 - 18);
  const Value cards = mine("buyTool", "type=3&num=12");
  ASSERT_EQ(cards["ecode"], Value(0));
  EXPECT_EQ(cards["count"], Value(2 + 12));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 68 - 96);
  // Too dear: refused, nothing counted.
  EXPECT_EQ(mine("buyTool", "type=3&num=5")["ecode"], Value(ecode::kCannotAfford));
  EXPECT_EQ(index()["jia_su"], Value(14));
  // A new day lets coupons be bought again.
  now_ += kDay;
  const Value next = index();
  EXPECT_EQ(next["piece_a_count"], Value(0));
  EXPECT_EQ(next["piece_b_count"], Value(0));
}

TEST_F(MineShops, HeartsDuelCountsAndBottlesCostWhatTheShopsShow) {
  const int64_t cash = balance(Currency::Diamonds);
  ASSERT_EQ(mine("buylove", "type=2")["ecode"], Value(0));
  EXPECT_EQ(index()["love"], Value(17));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 40);

  const Value duels = mine("buypk", "id=6&type=1");
  ASSERT_EQ(duels["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 40 - 159);
  Value home = index();
  EXPECT_EQ(home["pk_num"], Value(5 + 6));
  EXPECT_EQ(home["pk_buy_limit"], Value(1));
  // The duels left 1 star diamond of 200; with 1000 more, the next refusal can only come from the
  // daily limit.
  withPlayer([](const Player& player) { player.earn(Currency::Diamonds, 1000); });
  EXPECT_EQ(mine("buypk", "id=1&type=1")["ecode"], Value(ecode::kCannotAfford));  // Once a day.
  // An unknown id answers as malformed even though today's purchase is used up, so the id is
  // checked before the limit.
  EXPECT_EQ(mine("buypk", "id=7&type=1")["ecode"], Value(ecode::kMalformed));

  const int64_t rich = balance(Currency::Diamonds);
  ASSERT_EQ(mine("buytool", "id=106&num=1")["ecode"], Value(0));
  ASSERT_EQ(mine("buytool", "id=107&num=1")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), rich - 35 - 80);
  home = index();
  EXPECT_EQ(stock(home, 106), 1);
  EXPECT_EQ(stock(home, 107), 1);

  // The next day brings hearts by the number of miners (five: 18), and a new duel purchase.
  now_ += kDay;
  home = index();
  // The day's hearts are added to those held, bought ones included, giving 35.
  EXPECT_EQ(home["love"], Value(17 + 18));
  EXPECT_EQ(home["pk_buy_limit"], Value(0));
}

TEST_F(MineShops, HammersAreFreeEveryTwelveHoursAndBreakEggs) {
  // With neither egg nor hammer in stock, the missing egg is reported first.
  EXPECT_EQ(mine("rgift")["direction"], Value("您没有足够的化石蛋"));
  patchMine([](const Value& record) { record["rep"].push(Value::map({{"id", 109}, {"num", 2}})); });
  EXPECT_EQ(mine("rgift")["direction"], Value("您没有足够的小铁锤"));
  const int64_t cash = balance(Currency::Diamonds);
  ASSERT_EQ(mine("buychui", "type=1")["ecode"], Value(0));
  EXPECT_EQ(index()["chui_t"], Value(now_.load()));
  EXPECT_NE(mine("buychui", "type=1")["ecode"], Value(0));
  // Exactly twelve hours after the last free hammer is enough.
  now_ += 12 * kHour;
  ASSERT_EQ(mine("buychui", "type=1")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), cash);
  ASSERT_EQ(mine("buychui", "type=2")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 20);
  EXPECT_EQ(stock(index(), 108), 3);

  const Value bundle = mine("buychui", "type=3");
  ASSERT_EQ(bundle["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 170);
  const int bonus = bundle["pkg"][0]["id"].toInt();
  EXPECT_GE(bonus, 101);
  EXPECT_LE(bonus, 107);
  Value home = index();
  // The bundle costs 150 and brings ten hammers, 3 + 10, besides its bonus item.
  EXPECT_EQ(stock(home, 108), 13);
  EXPECT_GE(stock(home, bonus), 1);

  for (int egg = 2; egg >= 1; --egg) {
    const Value broken = mine("rgift");
    ASSERT_EQ(broken["ecode"], Value(0));
    EXPECT_FALSE(broken["itemTip"].textOr().empty());
    EXPECT_TRUE(broken["pkg"][0].has("type"));
    home = index();
    EXPECT_EQ(stock(home, 109), egg - 1);
  }
  // Each egg took one hammer, 13 - 2.
  EXPECT_EQ(stock(home, 108), 11);
  EXPECT_EQ(mine("rgift")["direction"], Value("您没有足够的化石蛋"));

  // No room for a bundle: refused before anything is charged.
  patchMine([](const Value& record) { record.set("max_rep", 40); });
  // Only 30 star diamonds are left, too few for the bundle as well, so -111 shows that room is
  // checked before the price.
  EXPECT_EQ(mine("buychui", "type=3")["ecode"], Value(-111));
  EXPECT_EQ(balance(Currency::Diamonds), cash - 170);
}

TEST_F(MineShops, AWholeStintInAFriendsMineBringsAFossilEgg) {
  ASSERT_EQ(mine("index", "fuin=20002")["ecode"], Value(0));
  ASSERT_EQ(mine("work", "fuin=20002&index=4&id=1&safe=0")["ecode"], Value(0));
  now_ += 50 * kMinute;
  ASSERT_EQ(mine("harvest", "id=1")["ecode"], Value(0));
  // The farmer starts without an egg, so this one comes from the stint.
  EXPECT_EQ(stock(index(), 109), 1);
}

TEST_F(MineShops, ADuelIsWonByTheOddsOfTheRanksAndCostsAHeartOnlyWhenWon) {
  signIn("veteran");
  mine("reg");
  now_ += 7 * kMinute;  // The neighbour in the farmer's pit 2 may be chased now.
  // A rank four times the other's always wins; the safe card and a heart go with the pit.
  patchMine([](const Value& record) {
    record["miner"][0].set("pk", 200);
    record.set("safe_card", 1).set("pk_num", 2);
    record["rep"].push(Value::map({{"id", 106}, {"num", 1}}));
  });
  const Value won = mine("pk", "fuin=10001&index=2&id=1&tid=106&safe=1");
  ASSERT_EQ(won["ecode"], Value(0));
  EXPECT_EQ(won["pk"], Value(1));
  Value home = index();
  EXPECT_EQ(home["love"], Value(9));
  EXPECT_EQ(home["safe_card"], Value(0));
  EXPECT_EQ(home["pk_num"], Value(1));
  EXPECT_EQ(stock(home, 106), 0);
  // One duel is still left, so it is not the count that refuses.
  EXPECT_EQ(mine("pk", "fuin=10001&index=2&id=2&tid=0&safe=0")["ecode"], Value(-103));  // The own miner now.
}

}  // namespace
}  // namespace tillora::server
