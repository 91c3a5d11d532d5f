#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer's mine offers types 3 (200 gems or 2 red coupons), 9 (120 star diamonds, 30 of them in tokens, or 9
// green coupons) and 12; the farmer holds 800 gems, 200 star diamonds, 3 red and 1 green coupon and no tokens.
class MineShopRules : public ServiceTest {
 protected:
  Value mine(const std::string& act, const std::string& query = "") {
    return post("/cgi-bin/cgi_ios_mine?act=" + act + (query.empty() ? "" : "&" + query));
  }
  static Value byId(const Value& list, int id) {
    for (const Value& entry : list.values()) {
      if (entry["id"].toInt() == id) return entry;
    }
    return {};
  }
  void setMine(const char* key, const Value& value) {
    withPlayer([&](const Player& player) { player.setRecord("mine", player.record("mine").set(key, value)); });
  }
};

TEST_F(MineShopRules, AHireChargesTheFirstPriceInGemsStarDiamondsAndCouponOrder) {
  const Value before = mine("index");
  ASSERT_EQ(before["miner_list"].size(), 3u);
  ASSERT_EQ(mine("hire", "id=3&coin=0")["ecode"], Value(0));
  Value home = mine("index");
  EXPECT_EQ(home["baoshi"], Value(600));
  EXPECT_EQ(home["piece_a"], Value(3));
  EXPECT_TRUE(byId(home["miner"], 3).isMap());
  // Five miners before, six now: card 7 opens with the fifth.
  EXPECT_EQ(byId(home["card"], 7)["s"], Value(1));
  EXPECT_NE(mine("hire", "id=3&coin=0")["ecode"], Value(0));  // Owned already.
  EXPECT_NE(mine("hire", "id=4&coin=0")["ecode"], Value(0));  // Not offered.

  // Tokens pay a part of a star-diamond price, up to the type's share and the tokens held.
  setMine("daibi", 40);
  EXPECT_NE(mine("hire", "id=9&coin=31")["ecode"], Value(0));
  const int64_t diamonds = balance(Currency::Diamonds);
  ASSERT_EQ(mine("hire", "id=9&coin=30")["ecode"], Value(0));
  home = mine("index");
  EXPECT_EQ(home["daibi"], Value(10));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 90);
  // A 3-star hire opens card 11.
  EXPECT_EQ(byId(home["card"], 11)["s"], Value(1));
}

TEST_F(MineShopRules, AFullRosterOrTooFewStarDiamondsRefuseAndChargeNothing) {
  setMine("max_miner", 5);
  EXPECT_NE(mine("hire", "id=3&coin=0")["ecode"], Value(0));
  setMine("max_miner", 20);
  withPlayer([](const Player& player) { player.spend(Currency::Diamonds, player.balance(Currency::Diamonds) - 100); });
  EXPECT_NE(mine("hire", "id=12&coin=0")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), 100);
  EXPECT_FALSE(byId(mine("index")["miner"], 12).isMap());
}

TEST_F(MineShopRules, TheRefreshIsFreeAfter72HoursAndOtherwiseCostsTenTokens) {
  EXPECT_EQ(mine("ref")["ecode"], Value(ecode::kCannotAfford));
  setMine("daibi", 10);
  const Value paid = mine("ref");
  ASSERT_EQ(paid["ecode"], Value(0));
  EXPECT_EQ(paid["miner_list"].size(), 3u);
  EXPECT_EQ(mine("index")["daibi"], Value(0));
  EXPECT_EQ(mine("index")["miner_ref"].toInt64(), now_.load());
  now_ += 72 * kHour - 11;
  EXPECT_EQ(mine("ref")["ecode"], Value(ecode::kCannotAfford)) << "eleven seconds early it is the paid refresh";
  now_ += 1;
  EXPECT_EQ(mine("ref")["ecode"], Value(0)) << "ten seconds early it is free: the game's clock may be that far ahead";
  EXPECT_EQ(mine("index")["miner_ref"].toInt64(), now_.load());
}

// The recruitment window's paid refresh, agreed to, costs 10 star diamonds and leaves the wait for the free one
// running; its free refresh says nothing, and costs nothing even when the game's clock is a few seconds ahead.
TEST_F(MineShopRules, OnlyTheRecruitmentWindowsAgreedRefreshCostsStarDiamonds) {
  const int64_t waitingSince = mine("index")["miner_ref"].toInt64();
  ASSERT_GT(waitingSince + 72 * kHour, now_.load());
  const int64_t diamonds = balance(Currency::Diamonds);
  const Value paid = mine("ref", "zuan=1");
  ASSERT_EQ(paid["ecode"], Value(0));
  EXPECT_EQ(paid["miner_list"].size(), 3u);
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 10);
  EXPECT_EQ(mine("index")["daibi"], Value(0));
  EXPECT_EQ(mine("index")["miner_ref"].toInt64(), waitingSince);

  now_ = waitingSince + 72 * kHour - 3;
  ASSERT_EQ(mine("ref")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 10);
  EXPECT_EQ(mine("index")["daibi"], Value(0));
  EXPECT_EQ(mine("index")["miner_ref"].toInt64(), now_.load()) << "a free refresh starts the wait again";

  withPlayer([](const Player& player) { player.spend(Currency::Diamonds, player.balance(Currency::Diamonds) - 9); });
  EXPECT_EQ(mine("ref", "zuan=1")["ecode"], Value(ecode::kCannotAfford));
  EXPECT_EQ(balance(Currency::Diamonds), 9);
}

TEST_F(MineShopRules, ShopRowsAreBoughtForTheirCurrencyLessTokens) {
  setMine("daibi", 20);
  // Fragment 1009: 30 gems a piece, up to 10 of them in tokens.
  ASSERT_EQ(mine("buyDebris", "id=1009&num=2&coin=20")["ecode"], Value(0));
  Value home = mine("index");
  EXPECT_EQ(home["baoshi"], Value(800 - 40));
  EXPECT_EQ(home["daibi"], Value(0));
  EXPECT_EQ(byId(home["rep"], 1009)["num"], Value(2));
  EXPECT_NE(mine("buyDebris", "id=106&num=1&coin=0")["ecode"], Value(0));  // A tool is no fragment.
  // Red coupons come as item 206, for 10 star diamonds each, and count towards today's purchases.
  const int64_t diamonds = balance(Currency::Diamonds);
  ASSERT_EQ(mine("buyMineTool", "id=206&num=3&coin=0")["ecode"], Value(0));
  home = mine("index");
  EXPECT_EQ(home["piece_a"], Value(6));
  EXPECT_EQ(home["piece_a_count"], Value(3));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 30);
  EXPECT_NE(mine("buyMineTool", "id=106&num=1&coin=1")["ecode"], Value(0));  // No tokens for this row.
  // The warehouse must have room.
  setMine("max_rep", 25);
  EXPECT_NE(mine("buyMineTool", "id=106&num=5&coin=0")["ecode"], Value(0));
}

TEST_F(MineShopRules, StarDiamondsBecomeTokensOneForOne) {
  const int64_t diamonds = balance(Currency::Diamonds);
  const Value answer = mine("buyCoin", "num=25");
  ASSERT_EQ(answer["ecode"], Value(0));
  EXPECT_EQ(answer["daibi"], Value(25));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 25);
  EXPECT_NE(mine("buyCoin", "num=" + std::to_string(diamonds))["ecode"], Value(0));
  // The exchange window's maximum and a typed 0 ask for none.
  EXPECT_EQ(mine("buyCoin", "num=0")["direction"], Value("请输入要兑换的星钻数量。"));
  withPlayer([](const Player& player) { player.spend(Currency::Diamonds, player.balance(Currency::Diamonds)); });
  const Value broke = mine("buyCoin", "num=0");
  EXPECT_EQ(broke["ecode"], Value(ecode::kCannotAfford));
  EXPECT_EQ(broke["direction"], Value("您的星钻不足。"));
  EXPECT_EQ(mine("index")["daibi"], Value(25));
}

}  // namespace
}  // namespace tillora::server
