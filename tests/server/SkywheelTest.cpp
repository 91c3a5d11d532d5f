// The rules of the lottery wheel.
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

constexpr char kIndex[] = "/cgi-bin/cgi_farm_ios_zhuanpan_index";
constexpr char kRoll[] = "/cgi-bin/cgi_farm_ios_zhuanpan_gift";
constexpr char kBuy[] = "/cgi-bin/cgi_farm_zhuanpan_pay";

class SkywheelTest : public ServiceTest {
 protected:
  Value index() { return post(kIndex); }
  Value roll() { return post(kRoll); }
  // Rolls until the inner ring gives the gold finger, buying rolls as it goes. Answers that roll.
  Value rollUntilGoldFinger() {
    // The prize is a matter of chance, so the loop is bounded to keep an unlucky or broken wheel
    // from running for ever.
    for (int tries = 0; tries < 200; ++tries) {
      // A roll can come from the day's free one, from bought ones or from a gold finger. Buying
      // just when all three are used up keeps the wheel from refusing the next roll.
      if (index()["free_num"].toInt() + index()["pay_num"].toInt() + index()["gold"].toInt() == 0) {
        withPlayer([](const Player& player) { player.earn(Currency::Diamonds, 20); });
        EXPECT_EQ(post(kBuy, "num=1")["ecode"], 0);
      }
      const Value answer = roll();
      for (const Value& gift : answer["gift"].items()) {
        if (gift["type"] == 100) return answer;
      }
    }
    ADD_FAILURE() << "no gold finger in 200 rolls";
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty answer and its own
    // checks fail as well.
    return {};
  }
};

TEST_F(SkywheelTest, OneFreeRollADayAndTheRingsGrowWithTheDaysInARow) {
  Value wheel = index();
  EXPECT_EQ(wheel["free_num"], 0) << "a farm's first day has had its roll";
  EXPECT_EQ(wheel["days"], 5);
  EXPECT_NE(roll()["ecode"], 0);

  // One day on continues the row, from 5 to 6, and brings the free roll that the first day lacked.
  now_ += kDay;
  wheel = index();
  EXPECT_EQ(wheel["days"], 6);
  EXPECT_EQ(wheel["free_num"], 1);
  EXPECT_EQ(wheel["list_1"].size(), 6u);
  EXPECT_EQ(wheel["list_2"].size(), 3u);
  EXPECT_EQ(roll()["free_num"], 0);
  // The free roll is used and none was bought, so a second roll on the same day is refused.
  EXPECT_NE(roll()["ecode"], 0);

  // Two days on means that one whole day passed without a visit, which breaks the row.
  now_ += 2 * kDay;
  wheel = index();
  EXPECT_EQ(wheel["days"], 1) << "a missed day starts the count again";
  EXPECT_EQ(wheel["list_1"].size(), 1u);
  EXPECT_EQ(wheel["list_2"].size(), 0u);
}

TEST_F(SkywheelTest, FullRingsAlwaysWinAndThePrizeIsCreditedAtTheRoll) {
  signIn("veteran");
  now_ += kDay;
  const Value wheel = index();
  ASSERT_EQ(wheel["list_1"].size(), 7u);
  ASSERT_EQ(wheel["list_2"].size(), 12u);
  const Value answer = roll();
  ASSERT_EQ(answer["ecode"], 0);
  ASSERT_EQ(answer["gift"].size(), 2u);
  // With both rings full the answer holds two gifts, the inner ring's first and the outer ring's
  // second.
  const Value outer = answer["gift"][1];
  EXPECT_EQ(outer["from"], 2);
  EXPECT_EQ(outer["type"], 23);
  EXPECT_GT(count(Shelf::Fry, outer["id"].toInt()), 0);
  // The fish shelf is read back through the game's own request as well. It must hold one entry,
  // with the number and the amount that the roll announced, which shows that no separate claim is
  // needed.
  const Value counts = post("/cgi-bin/cgi_fish_getall?mod=chat&act=getAllInfo");
  ASSERT_EQ(counts["repertory"].size(), 1u);
  EXPECT_EQ(counts["repertory"][0]["cid"].toInt(), outer["id"].toInt());
  EXPECT_EQ(counts["repertory"][0]["hn"], outer["num"]);
}

TEST_F(SkywheelTest, AGoldFingerLightsEveryPrizeAndGivesARoll) {
  const Value won = rollUntilGoldFinger();
  EXPECT_EQ(won["gold"], 1);
  Value wheel = index();
  EXPECT_EQ(wheel["list_1"].size(), 7u);
  EXPECT_EQ(wheel["list_2"].size(), 12u);
  const Value next = roll();
  ASSERT_EQ(next["ecode"], 0);
  EXPECT_GE(next["gift"].size(), 1u);
  // The lit roll may itself win another gold finger, and then the rings rightly stay lit. The
  // check therefore applies only when that roll won none.
  if (next["gold"] == 0) {
    EXPECT_LT(index()["list_2"].size(), 12u) << "its roll used, the light goes out";
  }
}

// No roll wins nothing: one that would stop both rings on empty chairs wins a prize that the inner ring shows. On the
// farmer's sixth day both rings have empty chairs; after a missed day the outer ring has no prize at all, so every roll
// wins on the inner one.
TEST_F(SkywheelTest, EveryRollWinsAPrizeThatTheRingsShow) {
  int goldFingers = 0;
  // ASSERT macros need a function that returns void, and on failure they leave only this lambda,
  // so the rest of the test still runs.
  const auto rollAndCheck = [&](int rolls, bool innerAlways) {
    for (int n = 0; n < rolls; ++n) {
      const Value wheel = index();
      if (wheel["free_num"].toInt() + wheel["pay_num"].toInt() + wheel["gold"].toInt() == 0) {
        withPlayer([](const Player& player) { player.earn(Currency::Diamonds, 90); });
        ASSERT_EQ(post(kBuy, "num=5")["ecode"], 0);
      }
      // The rings are read before the roll, since rolling can change them: a gold finger's light
      // goes out once its roll is used, and the prize just won might no longer be listed.
      const Value shown[] = {index()["list_1"], index()["list_2"]};
      const Value answer = roll();
      ASSERT_EQ(answer["ecode"], 0);
      ASSERT_GE(answer["gift"].size(), 1u) << "roll " << n << " on day " << wheel["days"].toInt() << " won nothing";
      bool inner = false;
      for (const Value& gift : answer["gift"].values()) {
        const int ring = gift["from"].toInt();
        // This comes before the gold finger's early continue, so that a gold finger counts as a
        // win on the inner ring too.
        inner = inner || ring == 1;
        if (gift["type"] == 100) {
          ++goldFingers;
          continue;
        }
        bool onRing = false;
        // Rings are numbered from 1 and the array from 0: a gift from ring 2 is looked up in
        // shown[1], which is list_2.
        for (const Value& prize : shown[ring - 1].values()) onRing = onRing || prize["id"] == gift["id"];
        EXPECT_TRUE(onRing) << "roll " << n << " won " << gift["id"].textOr() << ", which ring " << ring
                            << " does not show";
      }
      if (innerAlways) {
        EXPECT_TRUE(inner) << "roll " << n;
      }
    }
  };
  now_ += kDay;
  ASSERT_EQ(index()["days"], 6);
  // On the sixth day a roll may win on the outer ring alone, so an inner win is not demanded here.
  rollAndCheck(60, false);
  now_ += 3 * kDay;
  ASSERT_EQ(index()["days"], 1);
  ASSERT_EQ(index()["list_2"].size(), 0u);
  rollAndCheck(60, true);
  EXPECT_GT(goldFingers, 0);
  // Both phases together make 120 rolls, and one slot in eight would give about 15 gold fingers.
  // The bound of 40 leaves room for chance but catches a wheel that gives one for a third of its
  // rolls.
  EXPECT_LT(goldFingers, 40) << "the gold finger keeps its one slot in eight";
}

TEST_F(SkywheelTest, PacksAreChargedByThePack) {
  const int64_t diamonds = balance(Currency::Diamonds);
  EXPECT_EQ(post(kBuy, "num=5")["pay_num"], 5);
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 90);
  EXPECT_NE(post(kBuy, "num=3")["ecode"], 0) << "no such pack";
  // Emptying the purse makes the next refusal a matter of money, since a pack of one does exist.
  withPlayer([](const Player& player) { player.spend(Currency::Diamonds, player.balance(Currency::Diamonds)); });
  EXPECT_NE(post(kBuy, "num=1")["ecode"], 0);
  // The five rolls bought at the start are still there: neither refusal added or took any.
  EXPECT_EQ(index()["pay_num"], 5);
}

}  // namespace
}  // namespace tillora::server
