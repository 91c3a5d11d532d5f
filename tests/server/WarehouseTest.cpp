/*
 * Lists, sells and locks warehouse goods and checks the answers against balances and shelf counts.
 * The constructor adds one coupon crop and one coupon fish to the farmer's own stock, so that gold
 * and coupon goods lie side by side. Sales must then pay the matching currency at the server's
 * price, and a refused sale must change nothing.
 */
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

constexpr int kSunflower = 65, kAngelfish = 6;  // Coupon goods.

class WarehouseRules : public ServiceTest {
 protected:
  WarehouseRules() {
    withPlayer([](const Player& player) {
      player.add(Shelf::Crops, kSunflower, 4);
      player.add(Shelf::Fish, kAngelfish, 2);
    });
  }
};

TEST_F(WarehouseRules, ListsCouponGoodsApart) {
  EXPECT_EQ(post("/cgi-bin/cgi_farm_getusercrop")["crop"].size(), 3u);
  // Without buyway the list holds the gold goods, and with buyway=1 the coupon goods; neither
  // includes the other's.
  const Value crops = post("/cgi-bin/cgi_farm_getusercrop", "buyway=1")["crop"];
  ASSERT_EQ(crops.size(), 1u);
  EXPECT_EQ(crops[0][0].toInt(), kSunflower);
  EXPECT_EQ(post("/cgi-bin/cgi_fish_user_rep").size(), 1u);
  EXPECT_EQ(post("/cgi-bin/cgi_fish_user_rep", "buyway=1")[0]["fid"].toInt(), kAngelfish);
}

TEST_F(WarehouseRules, PaysItsOwnPricesInTheGoodsCurrency) {
  const int64_t gold = balance(Currency::Gold), coupons = balance(Currency::Coupons);
  // The sale field asks for 9999 and is ignored: three crops at 10 bring 30, and two seeds at 25
  // bring 50.
  EXPECT_EQ(post("/cgi-bin/cgi_farm_sale", "cId=1&number=3&sale=9999")["money"].toInt(), 30);
  EXPECT_EQ(post("/cgi-bin/cgi_farm_seed_sell", "cId=1&number=2&sale=9999")["money"].toInt(), 50);
  // Crop 1 starts at 48 and three are already sold, so the remaining 45 bring 450. Crop 10 adds
  // 700, which makes 1150.
  EXPECT_EQ(post("/cgi-bin/cgi_farm_saleall", "cIds=1,10&money=1")["money"].toInt(), 45 * 10 + 20 * 35);
  EXPECT_EQ(post("/cgi-bin/cgi_farm_sale", "cId=65&number=2")["coupon"].toInt(), 90);

  EXPECT_EQ(balance(Currency::Gold), gold + 30 + 50 + 1150);
  EXPECT_EQ(balance(Currency::Coupons), coupons + 90);
  EXPECT_EQ(count(Shelf::Crops, 1), 0);
  EXPECT_EQ(count(Shelf::Crops, 6), 35);
  EXPECT_EQ(count(Shelf::Seeds, 1), 10);
}

TEST_F(WarehouseRules, RefusesLockedOrMissingGoodsAsAWhole) {
  post("/cgi-bin/cgi_farm_set_lock", "crop=6:1");
  // With locktype=1 the lock falls on seeds instead of crops, which the seed_sell row below relies
  // on.
  post("/cgi-bin/cgi_farm_set_lock", "crop=2:1&locktype=1");
  post("/cgi-bin/cgi_fish_rep_lock", "flag=lock&fId=1");
  const int64_t gold = balance(Currency::Gold);
  // Several rows mix good and bad: "1,6" pairs a free crop with a locked one, and "1,1" names the
  // same crop twice. Selling 49 is one more than the 48 in store.
  const std::pair<const char*, const char*> refused[] = {
      {"cgi_farm_sale", "cId=6&number=1"},  {"cgi_farm_sale", "cId=1&number=49"},
      {"cgi_farm_sale", "cId=1&number=-1"}, {"cgi_farm_saleall", "cIds=1,6"},
      {"cgi_farm_saleall", "cIds=1,1"},     {"cgi_farm_seed_sell", "cIds=1,2"},
      {"cgi_fish_sale", "fIds=1"},          {"cgi_fish_sale", "flag=single&fIds=1&num=1"},
      {"cgi_farm_set_lock", "crop=3:1"},    {"cgi_farm_set_lock", "crop=1"},
  };
  for (const auto& [path, form] : refused) {
    EXPECT_NE(post(std::string("/cgi-bin/") + path, form)["ecode"].toInt(), 0) << path << ' ' << form;
  }
  EXPECT_EQ(balance(Currency::Gold), gold);
  // Crop 1 was free to sell in those mixed rows, so a full count shows that no part of a refused
  // sale went through.
  EXPECT_EQ(count(Shelf::Crops, 1), 48);

  // The value 2 takes the lock off again, and the crop that was refused above now sells.
  post("/cgi-bin/cgi_farm_set_lock", "crop=6:2");
  EXPECT_EQ(post("/cgi-bin/cgi_farm_sale", "cId=6&number=1")["money"].toInt(), 23);
}

}  // namespace
}  // namespace tillora::server
