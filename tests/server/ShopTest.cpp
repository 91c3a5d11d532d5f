/*
 * Buys seeds, fry and coupon goods through the shop's request paths and compares the answers with
 * the stored balances and shelves. The accepted purchases check both price and delivery, and the
 * refused ones must leave money and goods untouched. The last test follows fry as they are split
 * between the pond and the bag.
 */
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

constexpr char kBuySeeds[] = "/cgi-bin/cgi_farm_buyseed?mod=repertory&act=buySeed";
constexpr char kBuyFry[] = "/cgi-bin/cgi_fish_buy";
constexpr char kBuyForCoupons[] = "/cgi-bin/cgi_farm_buy_tools";

using ShopRules = ServiceTest;

TEST_F(ShopRules, ChargesItsOwnPricesWhateverTheRequestSays) {
  // The form claims a price of 1, yet three seeds cost 360 gold, so the charge is 120 apiece.
  const Value seeds = post(kBuySeeds, "cId=4&number=3&price=1");
  EXPECT_EQ(seeds["money"], Value(-360));
  EXPECT_EQ(balance(Currency::Gold), 120'000 - 360);
  EXPECT_EQ(count(Shelf::Seeds, 4), 3);

  EXPECT_EQ(post(kBuyForCoupons, "tId=101&type=1&number=2")["coupon"], Value(-24));
  EXPECT_EQ(balance(Currency::Coupons), 300 - 24);
  EXPECT_EQ(count(Shelf::Seeds, 101), 2);
}

TEST_F(ShopRules, ARefusedPurchaseCostsNothing) {
  withPlayer([](const Player& player) { player.earn(Currency::Experience, 40'000); });  // Level 36.
  // The "too dear" rows sit just past the balance: 1001 seeds at 120 come to 120,120 gold against
  // 120,000, and 26 at 12 come to 312 coupons against 300.
  const std::pair<const char*, const char*> kRefused[] = {
      {kBuySeeds, "cId=4&number=1001"},  // Too dear.
      {kBuySeeds, "cId=23&number=1"},    // Above the player's level.
      {kBuySeeds, "cId=101&number=1"},   // Only for coupons.
      {kBuySeeds, "cId=4&number=-1"},
      {kBuySeeds, "cId=999&number=1"},
      {kBuyFry, "fid=6&num=1"},                      // Only for coupons.
      {kBuyForCoupons, "tId=4&type=1&number=1"},     // Only for gold.
      {kBuyForCoupons, "tId=101&type=1&number=26"},  // Too dear.
      {kBuyForCoupons, "tId=101&type=3&number=1"},
  };
  for (const auto& [path, form] : kRefused) {
    const Value answer = post(path, form);
    // Both fields are checked because a fry purchase reports success as code 1.
    EXPECT_NE(answer["ecode"], Value(0)) << form;
    EXPECT_NE(answer["code"], Value(1)) << form;
  }
  EXPECT_EQ(post(kBuyForCoupons, "tId=8&type=23&number=1")["direction"], Value("您的鱼塘等级不足"));
  EXPECT_EQ(balance(Currency::Gold), 120'000);
  EXPECT_EQ(balance(Currency::Coupons), 300);
  EXPECT_EQ(count(Shelf::Seeds, 4) + count(Shelf::Seeds, 101) + count(Shelf::Fry, 8), 0);
}

TEST_F(ShopRules, FryFillThePondAndTheRestGoToTheBag) {
  signIn("veteran");
  const int before = count(Shelf::Fry, 1);
  const int stocked = static_cast<int>(post(kBuyFry, "fid=1&num=20")["plantfish"].size());
  EXPECT_GT(stocked, 0);
  // Whatever the pond did not take must be in the bag: had 8 of the 20 been stocked, the bag would
  // gain 12.
  EXPECT_EQ(count(Shelf::Fry, 1), before + 20 - stocked);

  const Value whenFull = post(kBuyFry, "fid=1&num=2");
  EXPECT_EQ(whenFull["code"], Value(1));
  EXPECT_FALSE(whenFull.has("plantfish"));
}

}  // namespace
}  // namespace tillora::server
